// The stress measures after the six elastic quantities: from sigma_x,
// tau_xy and sigma_y at a point, and sigma_z (nu (sigma_x + sigma_y) in
// plane strain, 0 in plane stress),
//   s1, s2 = (sx + sy) / 2 +- sqrt(((sx - sy) / 2)^2 + txy^2),   s1 >= s2,
//   angle  = atan2(2 txy, sx - sy) / 2, in degrees: the direction of s1,
//   max_shear = (s1 - s2) / 2,
//   tresca = max(s1, s2, sz) - min(s1, s2, sz),
//   s_tangent = t.sigma.t, t the unit tangent of the element nearest to the
//     point (at a point of a hole's edge, the hoop stress).
#pragma once

#include <vector>

#include "bem_field/field_values.hpp"

namespace bem_field {

// out[0 .. 4] = s1, s2, angle, max_shear, tresca.
void principal_measures(double sxx, double sxy, double syy, double szz, double* out);

// Widens the field of an elastic2d boundary from kElasticQuantities values
// a point to kElasticQuantities + kStressMeasures; points outside the
// region keep NaN.
void add_stress_measures(const SolvedBoundary& b, const std::vector<double>& x, const std::vector<double>& y,
                         FieldValues& f);

}  // namespace bem_field
