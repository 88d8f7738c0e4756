/*
 * Scans the finished boundary and interior values and refuses the run at the first one that is NaN
 * or infinite. It relies on evaluate_interior having already sorted the boundary arrays, so that
 * bc_value holds u and rhs holds q at every node; before that exchange the names in the messages
 * would be wrong wherever the flux is prescribed.
 */
#include "potential_constant/check_results.hpp"

#include <cmath>

#include "common/non_finite_result.hpp"

namespace potential_constant {

cli::Refusal check_results(const ProblemCounts& counts, const NodeVector& bc_value, const NodeVector& rhs,
                           const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy) {
    for (int i = 1; i <= counts.num_elements; ++i) {
        if (!std::isfinite(bc_value[i])) return bem::non_finite_result("the potential", "node", i);
        if (!std::isfinite(rhs[i])) return bem::non_finite_result("the flux", "node", i);
    }
    for (int p = 1; p <= counts.num_interior; ++p) {
        if (!std::isfinite(int_u[p])) return bem::non_finite_result("the potential", "interior point", p);
        if (!std::isfinite(int_qx[p])) return bem::non_finite_result("q_x", "interior point", p);
        if (!std::isfinite(int_qy[p])) return bem::non_finite_result("q_y", "interior point", p);
    }
    return cli::accepted();
}

}  // namespace potential_constant
