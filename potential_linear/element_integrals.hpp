// Integrals of the potential kernels over one straight element with linear
// shape functions, by the four-point Gauss rule, for a field point off the
// element:
//     G_k = integral of ln(1/r) F_k,   H_k = integral of -(r.n)/r^2 F_k,
// F1 = (1 - xi)/2 belonging to the first node, F2 = (1 + xi)/2 to the second,
// the normal pointing to the right of the direction from the first node to
// the second. The factor 1/(2 pi) is left out.
//
// In:  field point (xp, yp); element from (x1, y1) to (x2, y2);
//      derivative_flag > 0 asks for the derivatives.
// Out: h1, h2, g1, g2; the derivatives with respect to xp and yp of the H
//      coefficients (hx1, hy1, hx2, hy2) and of the G coefficients
//      (gx1, gy1, gx2, gy2), all 0 when derivative_flag <= 0. Every result is
//      cleared first.
// The field point must not be a Gauss point (r = 0) and the element must
// have a length (J > 0); check_geometry refuses both.
#pragma once

#include "common/integration_element.hpp"

namespace potential_linear {

using bem::integration_element;
using bem::IntegrationElement;

// The same integrals of an element made by integration_element.
void element_integrals(float xp, float yp, const IntegrationElement& element, float& h1, float& h2, float& g1,
                       float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1, float& gy1, float& gx2,
                       float& gy2, short derivative_flag);

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, float& h1, float& h2, float& g1,
                       float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1, float& gy1, float& gx2,
                       float& gy2, short derivative_flag);

}  // namespace potential_linear
