#include "potential_constant/element_integrals.hpp"

#include <cmath>

namespace potential_constant {

using bem::to_single;

void element_integrals(float xp, float yp, const IntegrationElement& element, short derivative_flag, float& h_coef,
                       float& g_coef, float& dh_dx, float& dh_dy, float& dg_dx, float& dg_dy) {
    const bem::ElementGauss& points = element.gauss;
    const double sl = points.frame.sl;
    const float eta1 = element.nx;
    const float eta2 = element.ny;
    // The distances and directions of the four Gauss points first, then
    // their logarithms, then the sums in the order of the points: the same
    // operations on the same operands, arranged so that the four
    // independent chains overlap and nothing is kept across a call.
    double rr[bem::kGaussCount + 1];
    float rd1[bem::kGaussCount + 1];
    float rd2[bem::kGaussCount + 1];
    double log_term[bem::kGaussCount + 1];
    for (int k = 1; k <= bem::kGaussCount; ++k) {
        rr[k] = bem::gauss_distance(points, k, xp, yp);
        rd1[k] = to_single((static_cast<double>(points.xc[k]) - xp) / rr[k]);
        rd2[k] = to_single((static_cast<double>(points.yc[k]) - yp) / rr[k]);
    }
    for (int k = 1; k <= bem::kGaussCount; ++k) log_term[k] = std::log(1.0 / rr[k]);
    float h = 0.0f;
    float g = 0.0f;
    float hx = 0.0f;
    float hy = 0.0f;
    float gx = 0.0f;
    float gy = 0.0f;
    for (int k = 1; k <= bem::kGaussCount; ++k) {
        const double w = bem::gauss_weights[k];
        const double d1 = rd1[k];
        const double d2 = rd2[k];
        // dr/dn = r.n
        const float rdn = to_single(d1 * eta1 + d2 * eta2);
        if (derivative_flag > 0) {
            gx = to_single(gx + w * d1 * sl / rr[k]);
            gy = to_single(gy + w * d2 * sl / rr[k]);
            hx = to_single(hx - ((2.0 * d1 * d1 - 1.0) * eta1 + 2.0 * d1 * d2 * eta2) * w * sl / (rr[k] * rr[k]));
            hy = to_single(hy - ((2.0 * d2 * d2 - 1.0) * eta2 + 2.0 * d1 * d2 * eta1) * w * sl / (rr[k] * rr[k]));
        }
        // G: ln(1/r) w sl;  H: -(r.n)/r^2 w sl.
        g = to_single(g + log_term[k] * w * sl);
        h = to_single(h - w * rdn * sl / rr[k]);
    }
    h_coef = h;
    g_coef = g;
    dh_dx = hx;
    dh_dy = hy;
    dg_dx = gx;
    dg_dy = gy;
}

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, short derivative_flag, float& h_coef,
                       float& g_coef, float& dh_dx, float& dh_dy, float& dg_dx, float& dg_dy) {
    element_integrals(xp, yp, integration_element(x1, y1, x2, y2), derivative_flag, h_coef, g_coef, dh_dx, dh_dy, dg_dx,
                      dg_dy);
}

}  // namespace potential_constant
