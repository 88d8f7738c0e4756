// The two kernels of the stress identity in plane strain, integrated over
// one straight element for an interior point P by the four-point Gauss rule.
//
// In:  the material; P (xp, yp); the element from (x1, y1) to (x2, y2).
// Out: the twelve results, overwritten. Index k of D_k,ij / S_k,ij is the
//      direction of the boundary value multiplied, ij the stress component fed:
//      d_x_xx, d_y_xx, d_x_xy, d_y_xy, d_x_yy, d_y_yy  (times t_k, added)
//      s_x_xx, s_y_xx, s_x_xy, s_y_xy, s_x_yy, s_y_yy  (times u_k, subtracted)
//      The D results are dimensionless, the S results carry mu per length.
// P must not coincide with a Gauss point of the element (check_geometry).
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

struct KelvinElement;

// The same integrals of an element made by kelvin_element.
void stress_integrals(const Material& material, float xp, float yp, const KelvinElement& element, float& d_x_xx,
                      float& d_y_xx, float& d_x_xy, float& d_y_xy, float& d_x_yy, float& d_y_yy, float& s_x_xx,
                      float& s_y_xx, float& s_x_xy, float& s_y_xy, float& s_x_yy, float& s_y_yy);

void stress_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2, float y2,
                      float& d_x_xx, float& d_y_xx, float& d_x_xy, float& d_y_xy, float& d_x_yy, float& d_y_yy,
                      float& s_x_xx, float& s_y_xx, float& s_x_xy, float& s_y_xy, float& s_x_yy, float& s_y_yy);

}  // namespace elastostatics
