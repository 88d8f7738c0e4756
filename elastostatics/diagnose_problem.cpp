#include "elastostatics/diagnose_problem.hpp"

#include "cli/messages.hpp"
#include "diagnosis/diagnose_geometry.hpp"
#include "elastostatics/warn_rigid_motion.hpp"

namespace elastostatics {

void diagnose_problem(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                      const NodeVector& mid_x, const NodeVector& mid_y, const UnknownCodes& code,
                      const InteriorVector& int_x, const InteriorVector& int_y) {
    const char* file = model.input_name.c_str();
    const int n = model.num_elements;
    const diagnosis::BoundaryLoops loops =
        diagnosis::boundary_loops(n, model.num_boundaries, model.last_node, point_x.slot, point_y.slot);
    const diagnosis::GeometryDiagnosis found =
        diagnosis::diagnose_geometry(kProgram, file, loops, model.num_interior, int_x.slot, int_y.slot);
    if (!found.bounded) return;
    warn_rigid_motion(model, mid_x, mid_y, code);
    bool traction_somewhere = false;
    for (int i = 1; i <= 2 * n; ++i) traction_somewhere = traction_somewhere || code[i] > 0;
    if (model.material.poisson_ratio == 0.5f && !traction_somewhere) {
        cli::print_warning(kProgram, file,
                           "Poisson's ratio is 0.5 and no traction is prescribed anywhere: the body is "
                           "incompressible and held all round, so a uniform pressure moves nothing and the "
                           "pressure (the mean stress) is not determined; the stresses reported are one "
                           "arbitrary choice");
    }
}

}  // namespace elastostatics
