#include "potential_linear/element_integrals.hpp"

#include <cmath>

namespace potential_linear {

using bem::to_single;

void element_integrals(float xp, float yp, const IntegrationElement& element, float& h1, float& h2, float& g1,
                       float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1, float& gy1, float& gx2,
                       float& gy2, short derivative_flag) {
    const bem::ElementGauss& points = element.gauss;
    const float j = points.frame.sl;
    const float nx = element.nx;
    const float ny = element.ny;
    // The four distances and their logarithms first, then the sums in the
    // order of the points: the same operations on the same operands,
    // arranged so that the independent calls overlap and the sums stay in
    // registers (the outputs are written once, at the end).
    float distance[bem::kGaussCount + 1];
    double log_term[bem::kGaussCount + 1];
    for (int m = 1; m <= bem::kGaussCount; ++m) distance[m] = bem::gauss_distance(points, m, xp, yp);
    for (int m = 1; m <= bem::kGaussCount; ++m) log_term[m] = std::log(1.0 / static_cast<double>(distance[m]));
    float s_h1 = 0.0f, s_h2 = 0.0f, s_g1 = 0.0f, s_g2 = 0.0f;
    float s_hx1 = 0.0f, s_hy1 = 0.0f, s_hx2 = 0.0f, s_hy2 = 0.0f;
    float s_gx1 = 0.0f, s_gy1 = 0.0f, s_gx2 = 0.0f, s_gy2 = 0.0f;
    // The single operands of every formula, widened once.
    const double px = xp, py = yp, jd = j, nxd = nx, nyd = ny;
    for (int m = 1; m <= bem::kGaussCount; ++m) {
        const double xi = bem::gauss_points[m];
        const double w = bem::gauss_weights[m];
        const float xc = points.xc[m];
        const float yc = points.yc[m];
        const double rd = distance[m];
        // Direction cosines of the vector from the field point to the Gauss point.
        const float rx = to_single((xc - px) / rd);
        const float ry = to_single((yc - py) / rd);
        const double rxd = rx, ryd = ry;
        const float rn = to_single(rxd * nxd + ryd * nyd);
        // The linear shape functions at the Gauss point.
        const float f1 = to_single((1.0 - xi) / 2.0);
        const float f2 = to_single((1.0 + xi) / 2.0);
        const double f1d = f1, f2d = f2;
        if (derivative_flag > 0) {
            const double r2 = rd * rd;
            // d/dxp, d/dyp of ln(1/r) w J:  rx/r w J, ry/r w J.
            const float a = to_single(w * rxd * jd / rd);
            const float b = to_single(w * ryd * jd / rd);
            // d/dxp, d/dyp of -(r.n)/r^2 w J.
            const float c = to_single(-((2.0 * rxd * rxd - 1.0) * nxd + 2.0 * rxd * ryd * nyd) * w * jd / r2);
            const float d = to_single(-((2.0 * ryd * ryd - 1.0) * nyd + 2.0 * rxd * ryd * nxd) * w * jd / r2);
            const double ad = a, bd = b, cd = c, dd = d;
            // dH_k/dx += c f_k, dH_k/dy += d f_k, dG_k/dx += a f_k, dG_k/dy += b f_k.
            s_hx1 = to_single(s_hx1 + cd * f1d);
            s_hx2 = to_single(s_hx2 + cd * f2d);
            s_hy1 = to_single(s_hy1 + dd * f1d);
            s_hy2 = to_single(s_hy2 + dd * f2d);
            s_gx1 = to_single(s_gx1 + ad * f1d);
            s_gx2 = to_single(s_gx2 + ad * f2d);
            s_gy1 = to_single(s_gy1 + bd * f1d);
            s_gy2 = to_single(s_gy2 + bd * f2d);
        }
        // e = (r.n)/r w J, f = ln(1/r) w J;  H_k -= f_k e, G_k += f_k f.
        const double e = to_single(w * rn * jd / rd);
        const double f = to_single(log_term[m] * w * jd);
        s_h1 = to_single(s_h1 - f1d * e);
        s_h2 = to_single(s_h2 - f2d * e);
        s_g1 = to_single(s_g1 + f1d * f);
        s_g2 = to_single(s_g2 + f2d * f);
    }
    h1 = s_h1;
    h2 = s_h2;
    g1 = s_g1;
    g2 = s_g2;
    hx1 = s_hx1;
    hy1 = s_hy1;
    hx2 = s_hx2;
    hy2 = s_hy2;
    gx1 = s_gx1;
    gy1 = s_gy1;
    gx2 = s_gx2;
    gy2 = s_gy2;
}

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, float& h1, float& h2, float& g1,
                       float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1, float& gy1, float& gx2,
                       float& gy2, short derivative_flag) {
    element_integrals(xp, yp, integration_element(x1, y1, x2, y2), h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2,
                      gy2, derivative_flag);
}

}  // namespace potential_linear
