#include "diagnosis/factor_in_double.hpp"

#include <cmath>

namespace diagnosis {

// The update of the rows below the pivot is nearly all of the work: a
// vector form of the target picked at start-up does it (on x86-64; other
// targets, WebAssembly among them, have one form).
#if defined(__x86_64__)
#define FACTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define FACTOR_CLONES
#endif
FACTOR_CLONES bool factor_in_double(ConditionWorkspace& cw) {
    const int n = cw.order;
    cw.factored = false;
    if (!std::isfinite(cw.norm1)) return false;
    for (int k = 1; k <= n; ++k) {
        int p = k;
        for (int i = k + 1; i <= n; ++i) {
            if (std::fabs(cw.lu[i][k]) > std::fabs(cw.lu[p][k])) p = i;
        }
        cw.pivot[k] = p;
        if (cw.lu[p][k] == 0.0) return false;
        if (p != k) {
            for (int j = 1; j <= n; ++j) {
                const double t = cw.lu[k][j];
                cw.lu[k][j] = cw.lu[p][j];
                cw.lu[p][j] = t;
            }
        }
        const double* __restrict pivot_row = cw.lu[k];
        for (int i = k + 1; i <= n; ++i) {
            double* __restrict row = cw.lu[i];
            const double m = row[k] / pivot_row[k];
            row[k] = m;
            // row -= m pivot_row, right of the pivot.
            for (int j = k + 1; j <= n; ++j) row[j] -= m * pivot_row[j];
        }
    }
    cw.factored = true;
    return true;
}

}  // namespace diagnosis
