/*
 * Prints warnings about the geometry, then looks for bodies on which no potential is prescribed.
 * The boundary is split into loops and the loops are grouped into bodies; one pass over the
 * elements gathers, for each body, whether a potential occurs and how much flux is prescribed, and
 * a second pass warns.
 */
#include "potential_constant/diagnose_problem.hpp"

#include <cmath>

#include "diagnosis/diagnose_geometry.hpp"
#include "diagnosis/warn_no_potential.hpp"

namespace potential_constant {

bool diagnose_problem(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                      const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                      const InteriorVector& int_x, const InteriorVector& int_y) {
    const char* file = counts.input_name.c_str();
    const int n = counts.num_elements;
    const diagnosis::BoundaryLoops loops =
        diagnosis::boundary_loops(n, counts.num_boundaries, counts.last_node, point_x.slot, point_y.slot);
    const diagnosis::GeometryDiagnosis found =
        diagnosis::diagnose_geometry(program, file, loops, counts.num_interior, int_x.slot, int_y.slot);
    // Without a bounded region the test by bodies is skipped, and false lets diagnose_system go on
    // to measure digits.
    if (!found.bounded) return false;
    // Each body on its own: a potential prescribed on one fixes nothing on another.
    const diagnosis::BoundaryBodies& bodies = found.bodies;
    bool potential[bem::kMaxBoundaries + 1] = {};
    double net[bem::kMaxBoundaries + 1] = {};
    double total[bem::kMaxBoundaries + 1] = {};
    for (int b = 1; b <= loops.count; ++b) {
        const int k = bodies.body_of_loop[b];
        for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
            if (code[j] <= 0) {
                potential[k] = true;
                continue;
            }
            const geometry::Point a = loops.point[j], z = loops.point[diagnosis::loop_next(loops, b, j)];
            const double length = std::hypot(z.x - a.x, z.y - a.y);
            // With flux alone, Laplace's equation has a solution only if the net flux is zero;
            // total gives the size to judge it by. A unit square with q = 1 and -1 on opposite
            // sides and 0 elsewhere gives net 0 and total 2.
            net[k] += bc_value[j] * length;
            total[k] += std::fabs(bc_value[j]) * length;
        }
    }
    bool undetermined = false;
    for (int k = 1; k <= bodies.count; ++k) {
        if (potential[k]) continue;
        undetermined = true;
        const diagnosis::BodyName name = diagnosis::body_name(loops, bodies, k);
        // A single body needs no name in the message, so null is passed.
        diagnosis::warn_no_potential(program, file, bodies.count == 1 ? nullptr : name.text, net[k], total[k]);
    }
    return undetermined;
}

}  // namespace potential_constant
