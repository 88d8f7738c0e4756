#include "elastostatics/element_integrals.hpp"

#include <cmath>

#include "elastostatics/element_geometry.hpp"
#include "common/gauss_rule.hpp"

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
    for (int i = 1; i <= bem::kGaussCount; ++i) {
        const float xq = points.xc[i];
        const float yq = points.yc[i];
        const float r = distance[i];
        const float rx = to_single((static_cast<double>(xq) - xp) / r);
        const float ry = to_single((static_cast<double>(yq) - yp) / r);
        const double w = bem::gauss_weights[i];

        // ln(1/r) and the two factors are parts of the formulas, not stored
        // values: they stay in double until the sums are rounded.
        const double l1 = log_term[i];
        const double fg = w * jacobian / (2.0 * k * material.shear_modulus);
        s_g11 = to_single(static_cast<double>(s_g11) +
                          (l1 * (3.0 - 4.0 * nu) + static_cast<double>(rx) * rx) * fg);
        s_g12 = to_single(static_cast<double>(s_g12) + static_cast<double>(rx) * ry * fg);
        s_g22 = to_single(static_cast<double>(s_g22) +
                          (l1 * (3.0 - 4.0 * nu) + static_cast<double>(ry) * ry) * fg);

        const double fh = w * jacobian / (static_cast<double>(r) * k);
        const double cross = 2.0 * d * rx * ry / r;
        s_h11 = to_single(static_cast<double>(s_h11) -
                          ((1.0 - 2.0 * nu) + 2.0 * rx * rx) * d / r * fh);
        s_h12 = to_single(static_cast<double>(s_h12) -
                          ((static_cast<double>(nx) * ry - static_cast<double>(ny) * rx) * (1.0 - 2.0 * nu) +
                           cross) * fh);
        s_h21 = to_single(static_cast<double>(s_h21) -
                          ((static_cast<double>(ny) * rx - static_cast<double>(nx) * ry) * (1.0 - 2.0 * nu) +
                           cross) * fh);
        s_h22 = to_single(static_cast<double>(s_h22) -
                          ((1.0 - 2.0 * nu) + 2.0 * ry * ry) * d / r * fh);
    }
    h11 = s_h11;
    h12 = s_h12;
    h21 = s_h21;
    h22 = s_h22;
    g11 = s_g11;
    g12 = s_g12;
    g22 = s_g22;
}

void element_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2,
                       float y2, float& h11, float& h12, float& h21, float& h22, float& g11,
                       float& g12, float& g22) {
    element_integrals(material, xp, yp, kelvin_element(x1, y1, x2, y2), h11, h12, h21, h22, g11, g12, g22);
}

}  // namespace elastostatics
