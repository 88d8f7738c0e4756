#include "elastostatics/element_integrals.hpp"

#include <cmath>

#include "elastostatics/element_geometry.hpp"
#include "common/gauss_rule.hpp"

namespace elastostatics {

using bem::to_single;

void element_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2,
                       float y2, float& h11, float& h12, float& h21, float& h22, float& g11,
                       float& g12, float& g22) {
    const double nu = material.poisson_ratio;
    const ElementFrame frame = element_frame(x1, y1, x2, y2);
    const double length =
        2.0 * std::sqrt(static_cast<double>(frame.ax) * frame.ax + static_cast<double>(frame.ay) * frame.ay);
    const float nx = to_single((static_cast<double>(y2) - y1) / length);
    const float ny = to_single((static_cast<double>(x1) - x2) / length);
    const float d = signed_distance(xp, yp, x1, y1, x2, y2, frame);

    h11 = 0.0f;
    h12 = 0.0f;
    h21 = 0.0f;
    h22 = 0.0f;
    g11 = 0.0f;
    g12 = 0.0f;
    g22 = 0.0f;

    const float k = to_single((1.0 - nu) * kFourPi);
    const float jacobian = frame.sl;
    for (int i = 1; i <= bem::kGaussCount; ++i) {
        float xq = 0.0f;
        float yq = 0.0f;
        const float r = bem::gauss_point_distance(frame, i, xp, yp, xq, yq);
        const float rx = to_single((static_cast<double>(xq) - xp) / r);
        const float ry = to_single((static_cast<double>(yq) - yp) / r);
        const double w = bem::gauss_weights[i];

        // ln(1/r) and the two factors are parts of the formulas, not stored
        // values: they stay in double until the sums are rounded.
        const double l1 = std::log(1.0 / static_cast<double>(r));
        const double fg = w * jacobian / (2.0 * k * material.shear_modulus);
        g11 = to_single(static_cast<double>(g11) +
                        (l1 * (3.0 - 4.0 * nu) + static_cast<double>(rx) * rx) * fg);
        g12 = to_single(static_cast<double>(g12) + static_cast<double>(rx) * ry * fg);
        g22 = to_single(static_cast<double>(g22) +
                        (l1 * (3.0 - 4.0 * nu) + static_cast<double>(ry) * ry) * fg);

        const double fh = w * jacobian / (static_cast<double>(r) * k);
        const double cross = 2.0 * d * rx * ry / r;
        h11 = to_single(static_cast<double>(h11) -
                        ((1.0 - 2.0 * nu) + 2.0 * rx * rx) * d / r * fh);
        h12 = to_single(static_cast<double>(h12) -
                        ((static_cast<double>(nx) * ry - static_cast<double>(ny) * rx) * (1.0 - 2.0 * nu) +
                         cross) * fh);
        h21 = to_single(static_cast<double>(h21) -
                        ((static_cast<double>(ny) * rx - static_cast<double>(nx) * ry) * (1.0 - 2.0 * nu) +
                         cross) * fh);
        h22 = to_single(static_cast<double>(h22) -
                        ((1.0 - 2.0 * nu) + 2.0 * ry * ry) * d / r * fh);
    }
}

}  // namespace elastostatics
