#include "potential_linear/diagnose_system.hpp"

#include <cmath>

#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/logarithmic_capacity.hpp"
#include "diagnosis/warn_condition.hpp"

namespace potential_linear {

void diagnose_system(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                     const EndCodes& code, diagnosis::ConditionWorkspace& cw) {
    const double condition = diagnosis::condition_estimate(cw);
    const int n = state.num_elements;
    bool dirichlet = cw.factored;
    for (int k = 1; k <= 2 * n; ++k) dirichlet = dirichlet && code[k] == 0;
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
            weight[e] += half;
            weight[second] += half;
        }
        capacity = diagnosis::logarithmic_capacity(cw, weight, -1.0);
    }
    diagnosis::warn_condition(kProgram, state.input_name.c_str(), condition, capacity);
}

}  // namespace potential_linear
