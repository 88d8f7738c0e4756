/*
 * Runs the shared geometry diagnosis first and goes on only if it finds the region bounded. It
 * then tests each body for free rigid motion, and last looks at whether the pressure is
 * determined. Only the rigid motion test feeds the returned flag; the pressure warnings are
 * printed without changing it.
 */
#include "elastostatics/diagnose_problem.hpp"

#include "cli/messages.hpp"
#include "diagnosis/diagnose_geometry.hpp"
#include "elastostatics/warn_rigid_motion.hpp"

namespace elastostatics {

bool diagnose_problem(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                      const NodeVector& mid_x, const NodeVector& mid_y, const UnknownCodes& code,
                      const InteriorVector& int_x, const InteriorVector& int_y) {
    const char* file = model.input_name.c_str();
    const int n = model.num_elements;
    const diagnosis::BoundaryLoops loops =
        diagnosis::boundary_loops(n, model.num_boundaries, model.last_node, point_x.slot, point_y.slot);
    const diagnosis::GeometryDiagnosis found =
        diagnosis::diagnose_geometry(kProgram, file, loops, model.num_interior, int_x.slot, int_y.slot);
    if (!found.bounded) return false;
    // Each body on its own: displacements on one hold nothing of another.
    const diagnosis::BoundaryBodies& bodies = found.bodies;
    bool undetermined = false;
    for (int k = 1; k <= bodies.count; ++k) {
        // Declared inside the loop so that it starts all false for each body; the elements of
        // every loop belonging to body k, holes included, are then marked.
        bool in_body[kMaxElements + 1] = {};
        for (int b = 1; b <= loops.count; ++b) {
            if (bodies.body_of_loop[b] != k) continue;
            for (int j = loops.first[b]; j <= loops.last[b]; ++j) in_body[j] = true;
        }
        const diagnosis::BodyName name = diagnosis::body_name(loops, bodies, k);
        // The call stands left of the || so that it runs for every body. With the operands
        // swapped, the first free body would silence the warnings for the rest. A body's name is
        // passed only when there are several to tell apart.
        undetermined = warn_rigid_motion(model, mid_x, mid_y, code, in_body, bodies.count == 1 ? nullptr : name.text) ||
                       undetermined;
    }
    bool traction_somewhere = false;
    // A positive code means the traction is prescribed and the displacement unknown. One such
    // entry ends the pressure check.
    for (int i = 1; i <= 2 * n; ++i) traction_somewhere = traction_somewhere || code[i] > 0;
    if (traction_somewhere) return undetermined;
    const double nu = model.material.poisson_ratio;
    // An exact comparison works here because 0.5 is held exactly in single and double precision.
    if (nu == 0.5) {
        cli::print_warning(kProgram, file,
                           "Poisson's ratio is 0.5 and no traction is prescribed anywhere: the body is "
                           "incompressible and held all round, so a uniform pressure moves nothing and the "
                           "pressure (the mean stress) is not determined; the stresses reported are one "
                           "arbitrary choice; prescribe a traction on part of the boundary");
    } else if (1.0 - 2.0 * nu < kNearlyIncompressible) {
        // At nu = 0.4999 the gap 1 - 2 nu is about 0.0002, below the limit of 0.001, and the
        // warning is given; at 0.499 it is about 0.002 and nothing is said.
        cli::print_warning(kProgram, file,
                           "Poisson's ratio is %g, so near 0.5 (1 - 2 nu = %.2g) that, with no traction prescribed "
                           "anywhere, the body is nearly incompressible and held all round: the pressure (the mean "
                           "stress) is nearly undetermined, and the stresses reported may be off by a uniform "
                           "pressure; prescribe a traction on part of the boundary",
                           nu, 1.0 - 2.0 * nu);
    }
    return undetermined;
}

}  // namespace elastostatics
