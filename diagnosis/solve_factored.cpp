#include "diagnosis/solve_factored.hpp"

namespace diagnosis {

void solve_factored(const ConditionWorkspace& cw, double* b, bool transposed) {
    const int n = cw.order;
    if (!transposed) {
        // P A = L U: b <- P b, then L w = b, then U v = w.
        for (int k = 1; k <= n; ++k) {
            const double t = b[k];
            b[k] = b[cw.pivot[k]];
            b[cw.pivot[k]] = t;
        }
        for (int i = 2; i <= n; ++i) {
            for (int j = 1; j < i; ++j) b[i] -= cw.lu[i][j] * b[j];
        }
        for (int i = n; i >= 1; --i) {
            for (int j = i + 1; j <= n; ++j) b[i] -= cw.lu[i][j] * b[j];
            b[i] /= cw.lu[i][i];
        }
        return;
    }
    // A^T = U^T L^T P: U^T w = b, L^T t = w, v = P^T t.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j < i; ++j) b[i] -= cw.lu[j][i] * b[j];
        b[i] /= cw.lu[i][i];
    }
    for (int i = n - 1; i >= 1; --i) {
        for (int j = i + 1; j <= n; ++j) b[i] -= cw.lu[j][i] * b[j];
    }
    for (int k = n; k >= 1; --k) {
        const double t = b[k];
        b[k] = b[cw.pivot[k]];
        b[cw.pivot[k]] = t;
    }
}

}  // namespace diagnosis
