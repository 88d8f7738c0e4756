/*
 * Judges how far the computed solution can be trusted and warns if few digits remain. The causes
 * are gathered along the way: the condition first, the capacity for a pure potential problem, and
 * the elimination growth only once a warning is due. It has to run before evaluate_interior
 * exchanges values between bc_value and rhs, because kind and the data scales assume prescribed
 * values in one array and unknowns in the other.
 */
#include "potential_constant/diagnose_system.hpp"

#include <cmath>
#include <cstdio>

#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/elimination_growth.hpp"
#include "diagnosis/logarithmic_capacity.hpp"
#include "diagnosis/measure_digits.hpp"
#include "diagnosis/warn_degenerate_scale.hpp"
#include "diagnosis/warn_digits.hpp"

namespace potential_constant {

void diagnose_system(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                     const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                     const Matrix& factors, const NodeVector& solution, bool undetermined,
                     diagnosis::ConditionWorkspace& cw) {
    if (undetermined) return;
    diagnosis::DigitsCauses causes{};
    causes.boundaries = counts.num_boundaries;
    causes.prescribed = "the potential";
    causes.condition = diagnosis::condition_estimate(cw);
    const int n = counts.num_elements;
    // The unknown of node j: its potential where the flux is prescribed.
    unsigned char kind[diagnosis::kMaxSystemOrder + 1];
    diagnosis::KindScales scales{};
    scales.ratio = diagnosis::points_extent(point_x.slot, point_y.slot, n);
    // Stays true only if cw holds a factored system and every code prescribes a potential; a
    // single prescribed flux rules out the capacity calculation.
    bool dirichlet = cw.factored;
    for (int j = 1; j <= n; ++j) {
        // Kind 0 is an unknown potential, 1 an unknown flux. Code 1 gives kind 0, so its
        // prescribed flux enters data[1].
        kind[j] = code[j] > 0 ? 0 : 1;
        dirichlet = dirichlet && code[j] <= 0;
        // The prescribed value is of the other kind than the unknown.
        double& data = scales.data[1 - kind[j]];
        data = std::fmax(data, std::fabs(static_cast<double>(bc_value[j])));
    }
    const diagnosis::MeasuredDigits m = diagnosis::measure_digits(cw, solution.slot, kind, scales);
    double capacity = 0.0;
    if (dirichlet) {
        const diagnosis::BoundaryLoops loops =
            diagnosis::boundary_loops(n, counts.num_boundaries, counts.last_node, point_x.slot, point_y.slot);
        double length[diagnosis::kMaxSystemOrder + 1];
        for (int b = 1; b <= loops.count; ++b) {
            for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
                const geometry::Point a = loops.point[j], z = loops.point[diagnosis::loop_next(loops, b, j)];
                length[j] = std::hypot(z.x - a.x, z.y - a.y);
            }
        }
        capacity = diagnosis::logarithmic_capacity(cw, length, 1.0);
        // The capacity is recorded as a cause only when near the degenerate scale, but the local
        // value is kept for the warning below.
        if (diagnosis::near_degenerate_scale(capacity)) causes.capacity = capacity;
    }
    const char* file = counts.input_name.c_str();
    // Written as a negation so that a NaN digit count also takes this branch. For a problem that
    // is not pure Dirichlet the capacity passed on is still 0.
    if (!(m.digits < diagnosis::kFewDigits)) {
        diagnosis::warn_degenerate_scale(program, file, capacity, causes.condition);
        return;
    }
    causes.growth = diagnosis::elimination_growth(factors, cw);
    char unknown[64];
    std::snprintf(unknown, sizeof unknown, "the %s at node %d", kind[m.worst] == 0 ? "potential" : "flux", m.worst);
    diagnosis::warn_digits(program, file, m, unknown, causes);
}

}  // namespace potential_constant
