// G coefficient of a straight constant element seen from its own
// mid-point, in closed form: 2 * integral of ln(1/r) dr from 0 to the
// half-length sr, that is (1 - ln sr) 2 sr. Its H coefficient is zero.
#pragma once

namespace potential_constant {

void singular_integrals(float x1, float y1, float x2, float y2, float& g_coef);

}  // namespace potential_constant
