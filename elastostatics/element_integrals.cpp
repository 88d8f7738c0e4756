#include "elastostatics/element_integrals.hpp"

#include <cmath>

#include "common/gauss_rule.hpp"
#include "elastostatics/element_geometry.hpp"

namespace elastostatics {

using bem::to_single;

void element_integrals(const Material& material, float xp, float yp, const KelvinElement& element, float& h11,
                       float& h12, float& h21, float& h22, float& g11, float& g12, float& g22) {
    const double nu = material.poisson_ratio;
    const bem::ElementGauss& points = element.gauss;
    const float nx = element.nx;
    const float ny = element.ny;
    const float d = signed_distance(xp, yp, element);

    // The four distances and their logarithms first, then the sums in the
    // order of the points: the same operations on the same operands,
    // arranged so that the independent calls overlap and the sums stay in
    // registers (the outputs are written once, at the end).
    float distance[bem::kGaussCount + 1];
    double log_term[bem::kGaussCount + 1];
    for (int i = 1; i <= bem::kGaussCount; ++i) distance[i] = bem::gauss_distance(points, i, xp, yp);
    for (int i = 1; i <= bem::kGaussCount; ++i) log_term[i] = std::log(1.0 / static_cast<double>(distance[i]));
    float s_h11 = 0.0f, s_h12 = 0.0f, s_h21 = 0.0f, s_h22 = 0.0f;
    float s_g11 = 0.0f, s_g12 = 0.0f, s_g22 = 0.0f;

    const float k = to_single((1.0 - nu) * kFourPi);
    const float jacobian = points.frame.sl;
    // The single operands of every formula, widened once.
    const double px = xp, py = yp, dd = d, nxd = nx, nyd = ny;
    for (int i = 1; i <= bem::kGaussCount; ++i) {
        const float xq = points.xc[i];
        const float yq = points.yc[i];
        const double rd = distance[i];
        const float rx = to_single((xq - px) / rd);
        const float ry = to_single((yq - py) / rd);
        const double rxd = rx, ryd = ry;
        const double w = bem::gauss_weights[i];

        // ln(1/r) and the two factors are parts of the formulas, not stored
        // values: they stay in double until the sums are rounded.
        const double l1 = log_term[i];
        const double fg = w * jacobian / (2.0 * k * material.shear_modulus);
        // G_ij += (ln(1/r) (3 - 4 nu) delta_ij + r_i r_j) w J / (8 pi (1 - nu) mu)
        s_g11 = to_single(s_g11 + (l1 * (3.0 - 4.0 * nu) + rxd * rxd) * fg);
        s_g12 = to_single(s_g12 + rxd * ryd * fg);
        s_g22 = to_single(s_g22 + (l1 * (3.0 - 4.0 * nu) + ryd * ryd) * fg);

        // H_ij -= ((1 - 2 nu) delta_ij + 2 r_i r_j) (dr/dn) / r
        //         + (1 - 2 nu) (n_i r_j - n_j r_i) / r, times w J / (4 pi (1 - nu))
        const double fh = w * jacobian / (rd * k);
        const double cross = 2.0 * dd * rxd * ryd / rd;
        s_h11 = to_single(s_h11 - ((1.0 - 2.0 * nu) + 2.0 * rxd * rxd) * dd / rd * fh);
        s_h12 = to_single(s_h12 - ((nxd * ryd - nyd * rxd) * (1.0 - 2.0 * nu) + cross) * fh);
        s_h21 = to_single(s_h21 - ((nyd * rxd - nxd * ryd) * (1.0 - 2.0 * nu) + cross) * fh);
        s_h22 = to_single(s_h22 - ((1.0 - 2.0 * nu) + 2.0 * ryd * ryd) * dd / rd * fh);
    }
    h11 = s_h11;
    h12 = s_h12;
    h21 = s_h21;
    h22 = s_h22;
    g11 = s_g11;
    g12 = s_g12;
    g22 = s_g22;
}

void element_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2, float y2, float& h11,
                       float& h12, float& h21, float& h22, float& g11, float& g12, float& g22) {
    element_integrals(material, xp, yp, kelvin_element(x1, y1, x2, y2), h11, h12, h21, h22, g11, g12, g22);
}

}  // namespace elastostatics
