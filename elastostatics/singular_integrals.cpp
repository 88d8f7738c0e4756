/*
 * Computes the displacement block of an element acting on its own midpoint from closed formulas,
 * working in double and rounding each result once.
 */
#include "elastostatics/singular_integrals.hpp"

#include <cmath>

#include "elastostatics/element_geometry.hpp"

namespace elastostatics {

using bem::to_single;

void singular_integrals(const Material& material, float x1, float y1, float x2, float y2, float& g11, float& g12,
                        float& g22) {
    const double nu = material.poisson_ratio;
    const ElementFrame frame = element_frame(x1, y1, x2, y2);
    const float h = frame.sl;
    const float big_d = kelvin_divisor(material.shear_modulus, material.poisson_ratio);
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double log_term = (1.0 - std::log(static_cast<double>(h))) * (3.0 - 4.0 * nu);
    // h is half the length, so dx * dx / four_h2 is a squared direction cosine. From (0, 0) to (2,
    // 0), h = 1: g11 = (4 - 4 nu) / big_d, g22 = (3 - 4 nu) / big_d.
    const double four_h2 = 4.0 * h * h;
    g11 = to_single((log_term + dx * dx / four_h2) * h / big_d);
    g22 = to_single((log_term + dy * dy / four_h2) * h / big_d);
    g12 = to_single(dx * dy / (4.0 * h * big_d));
}

}  // namespace elastostatics
