/*
 * Factors cw.lu in place by elimination with partial pivoting, leaving U on and above the diagonal
 * and the multipliers below it.
 */
#include "common/factor_in_double.hpp"

#include <cmath>

namespace bem {

bool factor_in_double(ConditionWorkspace& cw) {
    const int n = cw.order;
    cw.factored = false;
    if (!std::isfinite(cw.norm1)) return false;
    for (int k = 1; k <= n; ++k) {
        int p = k;
        for (int i = k + 1; i <= n; ++i) {
            if (std::fabs(cw.lu[i][k]) > std::fabs(cw.lu[p][k])) p = i;
        }
        cw.pivot[k] = p;
        // Only an exact zero stops here; cw.factored stays false and cw.lu is left partly
        // eliminated.
        if (cw.lu[p][k] == 0.0) return false;
        if (p != k) {
            // Columns before k move too, so the stored multipliers stay with their rows.
            for (int j = 1; j <= n; ++j) {
                const double t = cw.lu[k][j];
                cw.lu[k][j] = cw.lu[p][j];
                cw.lu[p][j] = t;
            }
        }
        for (int i = k + 1; i <= n; ++i) {
            const double m = cw.lu[i][k] / cw.lu[k][k];
            cw.lu[i][k] = m;
            for (int j = k + 1; j <= n; ++j) cw.lu[i][j] -= m * cw.lu[k][j];
        }
    }
    cw.factored = true;
    return true;
}

}  // namespace bem
