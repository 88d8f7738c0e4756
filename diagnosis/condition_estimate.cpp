#include "diagnosis/condition_estimate.hpp"

#include <cmath>
#include <limits>

#include "diagnosis/factor_in_double.hpp"
#include "diagnosis/solve_factored.hpp"

namespace diagnosis {
namespace {

double norm1(const double* v, int n) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += std::fabs(v[i]);
    return s;
}

// Hager's estimate of ||A^-1||_1: the largest |A^-1 x|_1 over the corners
// x = e_j that the gradient points to.
double inverse_norm_estimate(ConditionWorkspace& cw) {
    const int n = cw.order;
    double* x = cw.x;
    double* y = cw.y;
    for (int i = 1; i <= n; ++i) x[i] = 1.0 / n;
    double estimate = 0.0;
    int previous = 0;
    for (int step = 0; step < 5; ++step) {
        solve_factored(cw, x, false);  // x <- A^-1 x
        const double value = norm1(x, n);
        if (step > 0 && !(value > estimate)) break;
        estimate = value;
        for (int i = 1; i <= n; ++i) y[i] = x[i] < 0.0 ? -1.0 : 1.0;
        solve_factored(cw, y, true);  // y <- A^-T sign(A^-1 x)
        int j = 1;
        for (int i = 2; i <= n; ++i) {
            if (std::fabs(y[i]) > std::fabs(y[j])) j = i;
        }
        if (j == previous) break;
        previous = j;
        for (int i = 1; i <= n; ++i) x[i] = i == j ? 1.0 : 0.0;
    }
    // A vector that the corners can miss: alternating signs, rising magnitudes.
    for (int i = 1; i <= n; ++i) {
        const double magnitude = n > 1 ? 1.0 + static_cast<double>(i - 1) / (n - 1) : 1.0;
        x[i] = i % 2 == 1 ? magnitude : -magnitude;
    }
    solve_factored(cw, x, false);
    const double alternative = 2.0 * norm1(x, n) / (3.0 * n);
    return alternative > estimate ? alternative : estimate;
}

}  // namespace

double condition_estimate(ConditionWorkspace& cw) {
    if (cw.order < 1 || !factor_in_double(cw)) return std::numeric_limits<double>::infinity();
    const double inverse = inverse_norm_estimate(cw);
    const double kappa = cw.norm1 * inverse;
    return std::isfinite(kappa) ? kappa : std::numeric_limits<double>::infinity();
}

}  // namespace diagnosis
