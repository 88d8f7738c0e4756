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
    const double ax = frame.ax, ay = frame.ay;
    const double length = 2.0 * std::sqrt(ax * ax + ay * ay);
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
    // The single operands of every formula, widened once.
    const double px = xp, py = yp, dd = d, nxd = nx, nyd = ny;
    for (int i = 1; i <= bem::kGaussCount; ++i) {
        float xq = 0.0f;
        float yq = 0.0f;
        const float r = bem::gauss_point_distance(frame, i, xp, yp, xq, yq);
        const double rd = r;
        const float rx = to_single((xq - px) / rd);
        const float ry = to_single((yq - py) / rd);
        const double rxd = rx, ryd = ry;
        const double w = bem::gauss_weights[i];

        // ln(1/r) and the two factors are parts of the formulas, not stored
        // values: they stay in double until the sums are rounded.
        const double l1 = std::log(1.0 / rd);
        const double fg = w * jacobian / (2.0 * k * material.shear_modulus);
        // G_ij += (ln(1/r) (3 - 4 nu) delta_ij + r_i r_j) w J / (8 pi (1 - nu) mu)
        g11 = to_single(g11 + (l1 * (3.0 - 4.0 * nu) + rxd * rxd) * fg);
        g12 = to_single(g12 + rxd * ryd * fg);
        g22 = to_single(g22 + (l1 * (3.0 - 4.0 * nu) + ryd * ryd) * fg);

        // H_ij -= ((1 - 2 nu) delta_ij + 2 r_i r_j) (dr/dn) / r
        //         + (1 - 2 nu) (n_i r_j - n_j r_i) / r, times w J / (4 pi (1 - nu))
        const double fh = w * jacobian / (rd * k);
        const double cross = 2.0 * dd * rxd * ryd / rd;
        h11 = to_single(h11 - ((1.0 - 2.0 * nu) + 2.0 * rxd * rxd) * dd / rd * fh);
        h12 = to_single(h12 - ((nxd * ryd - nyd * rxd) * (1.0 - 2.0 * nu) + cross) * fh);
        h21 = to_single(h21 - ((nyd * rxd - nxd * ryd) * (1.0 - 2.0 * nu) + cross) * fh);
        h22 = to_single(h22 - ((1.0 - 2.0 * nu) + 2.0 * ryd * ryd) * dd / rd * fh);
    }
}

}  // namespace elastostatics
