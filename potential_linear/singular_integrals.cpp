/*
 * Evaluates the two logarithmic integrals from the element length alone, which must be positive
 * for the logarithm.
 */
#include "potential_linear/singular_integrals.hpp"

#include <cmath>

#include "common/real_types.hpp"

namespace potential_linear {

void singular_integrals(float x1, float y1, float x2, float y2, float& g1, float& g2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = bem::to_single(std::sqrt(dx * dx + dy * dy));
    // G1 = L (3/2 - ln L) / 2, G2 = L (1/2 - ln L) / 2.
    g1 = bem::to_single(length * (1.5 - std::log(length)) / 2.0);
    // For L = 1 the logarithm is 0, so g1 = 0.75 and g2 = 0.25.
    g2 = bem::to_single(length * (0.5 - std::log(length)) / 2.0);
}

}  // namespace potential_linear
