#include "potential_linear/check_system.hpp"

#include <cmath>

namespace potential_linear {

cli::Refusal check_system(const RunState& state, const MatrixH& matrix_h, const NodeVector& rhs) {
    const int n = state.num_elements;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!std::isfinite(matrix_h[i][j])) {
                return cli::refuse(0,
                                   "the equations leave single precision: the coefficient of node %d in the "
                                   "equation of node %d is not finite",
                                   j, i);
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(rhs[i])) {
            return cli::refuse(0,
                               "the equations leave single precision: the right-hand side of the equation of "
                               "node %d is not finite",
                               i);
        }
    }
    return cli::accepted();
}

}  // namespace potential_linear
