#include "potential_linear/check_results.hpp"

#include <cmath>

namespace potential_linear {
namespace {

cli::Refusal not_finite(const char* what, const char* where, int index) {
    return cli::refuse(0, "the results leave single precision: %s at %s %d is not finite", what, where, index);
}

}  // namespace

cli::Refusal check_results(const RunState& state, const NodeVector& rhs, const EndVector& bc_value,
                           const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy) {
    const int n = state.num_elements;
    for (int i = 1; i <= n; ++i) {
        // As the report lists them: node 1's prenodal flux is that of the second end of element N.
        const int prenodal = i == 1 ? 2 * n : 2 * i - 2;
        if (!std::isfinite(rhs[i])) return not_finite("the potential", "node", i);
        if (!std::isfinite(bc_value[prenodal])) return not_finite("the prenodal flux", "node", i);
        if (!std::isfinite(bc_value[2 * i - 1])) return not_finite("the postnodal flux", "node", i);
    }
    for (int l = 1; l <= state.num_interior; ++l) {
        if (!std::isfinite(int_u[l])) return not_finite("the potential", "interior point", l);
        if (!std::isfinite(int_qx[l])) return not_finite("q_x", "interior point", l);
        if (!std::isfinite(int_qy[l])) return not_finite("q_y", "interior point", l);
    }
    return cli::accepted();
}

}  // namespace potential_linear
