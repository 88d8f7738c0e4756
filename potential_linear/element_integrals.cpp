#include "potential_linear/element_integrals.hpp"

#include <cmath>

#include "common/element_frame.hpp"

namespace potential_linear {

using bem::to_single;

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, float& h1, float& h2,
                       float& g1, float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1,
                       float& gy1, float& gx2, float& gy2, short derivative_flag) {
    const bem::ElementFrame map = bem::element_frame(x1, y1, x2, y2);
    const float j = map.sl;
    const float nx = to_single(static_cast<double>(map.ay) / j);
    const float ny = to_single(-static_cast<double>(map.ax) / j);
    h1 = h2 = g1 = g2 = 0.0f;
    hx1 = hy1 = hx2 = hy2 = 0.0f;
    gx1 = gy1 = gx2 = gy2 = 0.0f;
    // The single operands of every formula, widened once.
    const double px = xp, py = yp, jd = j, nxd = nx, nyd = ny;
    for (int m = 1; m <= bem::kGaussCount; ++m) {
        const double xi = bem::gauss_points[m];
        const double w = bem::gauss_weights[m];
        float xc = 0.0f;
        float yc = 0.0f;
        const float r = bem::gauss_point_distance(map, m, xp, yp, xc, yc);
        const double rd = r;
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
            hx1 = to_single(hx1 + cd * f1d);
            hx2 = to_single(hx2 + cd * f2d);
            hy1 = to_single(hy1 + dd * f1d);
            hy2 = to_single(hy2 + dd * f2d);
            gx1 = to_single(gx1 + ad * f1d);
            gx2 = to_single(gx2 + ad * f2d);
            gy1 = to_single(gy1 + bd * f1d);
            gy2 = to_single(gy2 + bd * f2d);
        }
        // e = (r.n)/r w J, f = ln(1/r) w J;  H_k -= f_k e, G_k += f_k f.
        const double e = to_single(w * rn * jd / rd);
        const double f = to_single(std::log(1.0 / rd) * w * jd);
        h1 = to_single(h1 - f1d * e);
        h2 = to_single(h2 - f2d * e);
        g1 = to_single(g1 + f1d * f);
        g2 = to_single(g2 + f2d * f);
    }
}

}  // namespace potential_linear
