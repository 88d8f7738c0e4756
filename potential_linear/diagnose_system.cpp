/*
 * Estimates how many digits of the solution can be relied on and gathers the likely causes of a
 * loss. It needs the system copy taken before the solve, together with the factors and the
 * unknowns as the solve left them. The condition estimate comes first; the measured digits then
 * decide between the full digits warning and a call about the scale alone.
 */
#include "potential_linear/diagnose_system.hpp"

#include <cmath>
#include <cstdio>

#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/elimination_growth.hpp"
#include "diagnosis/logarithmic_capacity.hpp"
#include "diagnosis/measure_digits.hpp"
#include "diagnosis/warn_degenerate_scale.hpp"
#include "diagnosis/warn_digits.hpp"

namespace potential_linear {

void diagnose_system(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                     const EndCodes& code, const EndVector& bc_value, const MatrixH& factors,
                     const NodeVector& solution, bool undetermined, diagnosis::ConditionWorkspace& cw) {
    // The solution is already known to be open by a constant, so counting its digits would say
    // nothing.
    if (undetermined) return;
    diagnosis::DigitsCauses causes{};
    causes.boundaries = 1;
    causes.prescribed = "the potential";
    causes.condition = diagnosis::condition_estimate(cw);
    const int n = state.num_elements;
    // The unknown of node i: its potential when the flux is prescribed at
    // both of its ends (2i - 2, or 2N for node 1, and 2i - 1), else a flux.
    unsigned char kind[diagnosis::kMaxSystemOrder + 1];
    // Starts from the state of the factored copy and stays true only if every element end
    // prescribes a potential; the capacity below is computed in that case alone.
    bool dirichlet = cw.factored;
    for (int i = 1; i <= n; ++i) {
        const int before = i == 1 ? 2 * n : 2 * i - 2;
        // Kind 0 marks a potential and 1 a flux. A single end with a prescribed potential is
        // enough to make the node's unknown a flux.
        kind[i] = code[before] >= 1 && code[2 * i - 1] >= 1 ? 0 : 1;
    }
    diagnosis::KindScales scales{};
    scales.ratio = diagnosis::points_extent(point_x.slot, point_y.slot, n);
    for (int k = 1; k <= 2 * n; ++k) {
        dirichlet = dirichlet && code[k] == 0;
        // Bound by reference so that the next line updates the running maximum of the matching
        // kind; potentials and fluxes have different units and are scaled apart.
        double& data = scales.data[code[k] >= 1 ? 1 : 0];  // a flux, or a potential
        data = std::fmax(data, std::fabs(static_cast<double>(bc_value[k])));
    }
    const diagnosis::MeasuredDigits m = diagnosis::measure_digits(cw, solution.slot, kind, scales);
    double capacity = 0.0;
    if (dirichlet) {
        // A nodal flux stands for half of each of its two elements.
        double weight[diagnosis::kMaxSystemOrder + 1];
        for (int i = 1; i <= n; ++i) weight[i] = 0.0;
        for (int e = 1; e <= n; ++e) {
            const int second = e == n ? 1 : e + 1;
            const double half = std::hypot(static_cast<double>(point_x[second]) - point_x[e],
                                           static_cast<double>(point_y[second]) - point_y[e]) /
                                2.0;
            // A node between elements of lengths 2 and 4 ends up with weight 1 + 2 = 3, and all
            // the weights together add up to the boundary length.
            weight[e] += half;
            weight[second] += half;
        }
        capacity = diagnosis::logarithmic_capacity(cw, weight, -1.0);
        // Recorded as a cause only when it is near the degenerate scale; otherwise the field keeps
        // its zero.
        if (diagnosis::near_degenerate_scale(capacity)) causes.capacity = capacity;
    }
    const char* file = state.input_name.c_str();
    // Written as a negation so that a digits value that is not a number also takes this branch and
    // gives no digits warning.
    if (!(m.digits < diagnosis::kFewDigits)) {
        diagnosis::warn_degenerate_scale(kProgram, file, capacity, causes.condition);
        return;
    }
    // Worked out only now, because growth matters only as a cause in the warning that follows.
    causes.growth = diagnosis::elimination_growth(factors, cw);
    char unknown[64];
    std::snprintf(unknown, sizeof unknown, "the %s at node %d", kind[m.worst] == 0 ? "potential" : "flux", m.worst);
    diagnosis::warn_digits(kProgram, file, m, unknown, causes);
}

}  // namespace potential_linear
