/*
 * Looks for the first reported value that is infinite or not a number, nodes before interior
 * points. It must run once rhs holds the potentials and bc_value the fluxes at the element ends.
 */
#include "potential_linear/check_results.hpp"

#include <cmath>

#include "common/non_finite_result.hpp"

namespace potential_linear {

cli::Refusal check_results(const RunState& state, const NodeVector& rhs, const EndVector& bc_value,
                           const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy) {
    const int n = state.num_elements;
    for (int i = 1; i <= n; ++i) {
        // As the report lists them: node 1's prenodal flux is that of the second end of element N.
        const int prenodal = i == 1 ? 2 * n : 2 * i - 2;
        // Node i lies between two element ends. With N = 4, node 1 uses ends 8 and 1, and node 3
        // uses ends 4 and 5.
        if (!std::isfinite(rhs[i])) return bem::non_finite_result("the potential", "node", i);
        if (!std::isfinite(bc_value[prenodal])) return bem::non_finite_result("the prenodal flux", "node", i);
        if (!std::isfinite(bc_value[2 * i - 1])) return bem::non_finite_result("the postnodal flux", "node", i);
    }
    // Reached only when every boundary value is finite, so a refusal here names a point where the
    // trouble first shows inside the region.
    for (int l = 1; l <= state.num_interior; ++l) {
        if (!std::isfinite(int_u[l])) return bem::non_finite_result("the potential", "interior point", l);
        if (!std::isfinite(int_qx[l])) return bem::non_finite_result("q_x", "interior point", l);
        if (!std::isfinite(int_qy[l])) return bem::non_finite_result("q_y", "interior point", l);
    }
    return cli::accepted();
}

}  // namespace potential_linear
