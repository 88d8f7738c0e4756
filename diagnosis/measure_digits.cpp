/*
 * Solves the kept system again in double from its existing factors and turns the largest scaled
 * difference from the single-precision solution into decimal digits. The factors must be in place
 * beforehand, and cw.x is overwritten.
 */
#include "diagnosis/measure_digits.hpp"

#include <cmath>
#include <limits>

#include "diagnosis/solve_factored.hpp"

namespace diagnosis {

MeasuredDigits measure_digits(ConditionWorkspace& cw, const float* solution, const unsigned char* kind,
                              const KindScales& scales) {
    MeasuredDigits m{};
    m.digits = std::numeric_limits<double>::infinity();
    if (!cw.factored) return m;
    const int n = cw.order;
    double* x = cw.x;
    for (int i = 1; i <= n; ++i) x[i] = cw.rhs[i];
    solve_factored(cw, x, false);
    // The copy's unknowns are the programs' divided by the column scales.
    for (int i = 1; i <= n; ++i) x[i] *= cw.scale[i];
    double own[kMaxKinds] = {scales.data[0], scales.data[1]};
    for (int i = 1; i <= n; ++i) own[kind[i]] = std::fmax(own[kind[i]], std::fabs(x[i]));
    double size[kMaxKinds] = {own[0], own[1]};
    // With a ratio of 2, own values 3 and 4 give sizes max(3, 8) = 8 and max(4, 1.5) = 4. Both
    // lines read own, so neither uses a size already raised.
    if (scales.ratio > 0.0) {
        size[0] = std::fmax(own[0], own[1] * scales.ratio);
        size[1] = std::fmax(own[1], own[0] / scales.ratio);
    }
    double worst = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double difference = std::fabs(static_cast<double>(solution[i]) - x[i]);
        // Exact matches never become the worst; if all match, worst stays 0 and digits infinite.
        if (difference == 0.0) continue;
        const double error = size[kind[i]] > 0.0 ? difference / size[kind[i]] : std::numeric_limits<double>::infinity();
        if (!(error <= worst)) {
            worst = error;
            m.worst = i;
        }
    }
    m.measured = std::isfinite(x[1]);
    for (int i = 1; i <= n; ++i) m.measured = m.measured && std::isfinite(x[i]);
    if (!m.measured) return m;
    if (m.worst != 0) {
        // A worst error of 1e-5 gives 5 digits.
        m.digits = -std::log10(worst);
        m.single_value = solution[m.worst];
        m.double_value = x[m.worst];
    }
    return m;
}

}  // namespace diagnosis
