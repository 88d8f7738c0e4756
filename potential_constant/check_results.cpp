#include "potential_constant/check_results.hpp"

#include <cmath>

namespace potential_constant {
namespace {

cli::Refusal not_finite(const char* what, const char* where, int index) {
    return cli::refuse(0, "the results leave single precision: %s at %s %d is not finite", what, where, index);
}

}  // namespace

cli::Refusal check_results(const ProblemCounts& counts, const NodeVector& bc_value, const NodeVector& rhs,
                           const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy) {
    for (int i = 1; i <= counts.num_elements; ++i) {
        if (!std::isfinite(bc_value[i])) return not_finite("the potential", "node", i);
        if (!std::isfinite(rhs[i])) return not_finite("the flux", "node", i);
    }
    for (int p = 1; p <= counts.num_interior; ++p) {
        if (!std::isfinite(int_u[p])) return not_finite("the potential", "interior point", p);
        if (!std::isfinite(int_qx[p])) return not_finite("q_x", "interior point", p);
        if (!std::isfinite(int_qy[p])) return not_finite("q_y", "interior point", p);
    }
    return cli::accepted();
}

}  // namespace potential_constant
