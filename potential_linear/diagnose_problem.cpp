/*
 * Runs the shared geometry diagnosis, then tests whether a bounded region has fluxes prescribed
 * all round. Such a problem leaves the potential open by a constant, and has a solution only if
 * the net flux through the boundary vanishes.
 */
#include "potential_linear/diagnose_problem.hpp"

#include <cmath>

#include "diagnosis/diagnose_geometry.hpp"
#include "diagnosis/warn_no_potential.hpp"

namespace potential_linear {

bool diagnose_problem(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                      const EndCodes& code, const EndVector& bc_value, const InteriorVector& int_x,
                      const InteriorVector& int_y) {
    const char* file = state.input_name.c_str();
    const int n = state.num_elements;
    // The whole boundary is a single closed loop, so the last-node table can stay empty.
    const diagnosis::BoundaryLoops loops =
        diagnosis::boundary_loops(n, 1, bem::LastNodeTable{}, point_x.slot, point_y.slot);
    const diagnosis::GeometryDiagnosis found =
        diagnosis::diagnose_geometry(kProgram, file, loops, state.num_interior, int_x.slot, int_y.slot);
    if (!found.bounded) return false;
    // The flux is linear along each element: its integral is the length
    // times the mean of the two end values.
    double net = 0.0;
    // Sums magnitudes where net sums signed values, which gives a scale for judging net. An
    // element of length 2 with end fluxes 3 and -1 adds 2 to net and 4 to total.
    double total = 0.0;
    for (int e = 1; e <= n; ++e) {
        // One prescribed potential anywhere fixes the constant, so the sums are dropped and no
        // warning is given.
        if (code[2 * e - 1] == 0 || code[2 * e] == 0) return false;  // a potential is prescribed
        const int second = e == n ? 1 : e + 1;
        const double length = std::hypot(static_cast<double>(point_x[second]) - point_x[e],
                                         static_cast<double>(point_y[second]) - point_y[e]);
        const double q1 = bc_value[2 * e - 1];
        const double q2 = bc_value[2 * e];
        net += length * (q1 + q2) / 2.0;
        total += length * (std::fabs(q1) + std::fabs(q2)) / 2.0;
    }
    diagnosis::warn_no_potential(kProgram, file, nullptr, net, total);
    return true;
}

}  // namespace potential_linear
