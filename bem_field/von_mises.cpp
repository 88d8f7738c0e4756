/*
 * Computes the von Mises stress with sigma_z rebuilt from the given ratio; a ratio of 0 means
 * plane stress.
 */
#include <cmath>

#include "bem_field/field_values.hpp"

namespace bem_field {

double von_mises(double sxx, double sxy, double syy, double poisson_ratio) {
    const double szz = poisson_ratio * (sxx + syy);
    const double a = sxx - syy;
    const double b = syy - szz;
    const double c = szz - sxx;
    return std::sqrt(0.5 * (a * a + b * b + c * c) + 3.0 * sxy * sxy);
}

}  // namespace bem_field
