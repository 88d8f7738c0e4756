// The G coefficients of an element for a field point at its own first node,
// in closed form (H vanishes there: r.n = 0 along the element's own line):
//     G1 = integral of ln(1/r) F1 = L (1.5 - ln L) / 2,
//     G2 = integral of ln(1/r) F2 = L (0.5 - ln L) / 2,
// F1 being the shape function that is 1 at the field point.
//
// In:  the element's nodes (x1, y1), (x2, y2), of length L > 0.
// Out: g1, g2. For a field point at the second node the caller exchanges them.
#pragma once

namespace potential_linear {

void singular_integrals(float x1, float y1, float x2, float y2, float& g1, float& g2);

}  // namespace potential_linear
