// Influence coefficients of one straight constant element seen from a
// source point off the element, by the four-point Gauss rule. The kernels
// are ln(1/r) (G) and -(r.n)/r^2 (H), without the factor 1/(2 pi).
//
// In:  source point (xp, yp); element from (x1, y1) to (x2, y2);
//      derivative_flag > 0 asks for the derivatives with respect to xp, yp.
// Out: h_coef, g_coef and dh_dx, dh_dy, dg_dx, dg_dy (0 unless asked for).
// The normal is (dy, -dx)/length: to the right of the element's direction.
#pragma once

#include "common/integration_element.hpp"

namespace potential_constant {

using bem::integration_element;
using bem::IntegrationElement;

// The same integrals of an element made by integration_element.
void element_integrals(float xp, float yp, const IntegrationElement& element, short derivative_flag, float& h_coef,
                       float& g_coef, float& dh_dx, float& dh_dy, float& dg_dx, float& dg_dy);

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, short derivative_flag, float& h_coef,
                       float& g_coef, float& dh_dx, float& dh_dy, float& dg_dx, float& dg_dy);

}  // namespace potential_constant
