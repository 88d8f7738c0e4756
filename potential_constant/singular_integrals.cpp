#include "singular_integrals.hpp"

#include <cmath>

#include "real_types.hpp"

namespace potential_constant {

void singular_integrals(float x1, float y1, float x2, float y2, float& g_coef) {
    const float ax = bem::to_single((static_cast<double>(x2) - x1) / 2.0);
    const float ay = bem::to_single((static_cast<double>(y2) - y1) / 2.0);
    const float sr = bem::to_single(std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay));
    g_coef = bem::to_single((1.0 - std::log(static_cast<double>(sr))) * (2.0 * sr));
}

}  // namespace potential_constant
