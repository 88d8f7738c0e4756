/*
 * Works out the closed form in double and rounds once; the half-length must be above zero for the
 * logarithm.
 */
#include "potential_constant/singular_integrals.hpp"

#include <cmath>

#include "common/element_frame.hpp"

namespace potential_constant {

void singular_integrals(float x1, float y1, float x2, float y2, float& g_coef) {
    const double sr = bem::element_frame(x1, y1, x2, y2).sl;
    g_coef = bem::to_single((1.0 - std::log(sr)) * (2.0 * sr));
}

}  // namespace potential_constant
