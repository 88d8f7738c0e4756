#include "diagnosis/logarithmic_capacity.hpp"

#include <cmath>

#include "diagnosis/solve_factored.hpp"

namespace diagnosis {

double logarithmic_capacity(ConditionWorkspace& cw, const double* weights, double sign) {
    const int n = cw.order;
    for (int i = 1; i <= n; ++i) cw.x[i] = sign;
    solve_factored(cw, cw.x, false);
    double charge = 0.0;
    // The copy is G with scaled columns: s_j = scale_j times its solution.
    for (int i = 1; i <= n; ++i) charge += weights[i] * cw.scale[i] * cw.x[i];
    return std::exp(-1.0 / charge);
}

}  // namespace diagnosis
