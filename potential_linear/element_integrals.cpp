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
    for (int m = 1; m <= bem::kGaussCount; ++m) {
        const float xi = bem::gauss_points[m];
        const float w = bem::gauss_weights[m];
        float xc = 0.0f;
        float yc = 0.0f;
        const float r = bem::gauss_point_distance(map, m, xp, yp, xc, yc);
        // Direction cosines of the vector from the field point to the Gauss point.
        const float rx = to_single((static_cast<double>(xc) - xp) / r);
        const float ry = to_single((static_cast<double>(yc) - yp) / r);
        const float rn = to_single(static_cast<double>(rx) * nx + static_cast<double>(ry) * ny);
        const float f1 = to_single((1.0 - static_cast<double>(xi)) / 2.0);
        const float f2 = to_single((1.0 + static_cast<double>(xi)) / 2.0);
        if (derivative_flag > 0) {
            // d/dxp, d/dyp of ln(1/r) are rx/r, ry/r; those of -(r.n)/r^2 are c and d per weight.
            const double r2 = static_cast<double>(r) * r;
            const float a = to_single(static_cast<double>(w) * rx * j / r);
            const float b = to_single(static_cast<double>(w) * ry * j / r);
            const float c = to_single(-((2.0 * rx * rx - 1.0) * nx + 2.0 * rx * ry * ny) * w * j / r2);
            const float d = to_single(-((2.0 * ry * ry - 1.0) * ny + 2.0 * rx * ry * nx) * w * j / r2);
            hx1 = to_single(static_cast<double>(hx1) + static_cast<double>(c) * f1);
            hx2 = to_single(static_cast<double>(hx2) + static_cast<double>(c) * f2);
            hy1 = to_single(static_cast<double>(hy1) + static_cast<double>(d) * f1);
            hy2 = to_single(static_cast<double>(hy2) + static_cast<double>(d) * f2);
            gx1 = to_single(static_cast<double>(gx1) + static_cast<double>(a) * f1);
            gx2 = to_single(static_cast<double>(gx2) + static_cast<double>(a) * f2);
            gy1 = to_single(static_cast<double>(gy1) + static_cast<double>(b) * f1);
            gy2 = to_single(static_cast<double>(gy2) + static_cast<double>(b) * f2);
        }
        const float e = to_single(static_cast<double>(w) * rn * j / r);
        const float f = to_single(std::log(1.0 / static_cast<double>(r)) * w * j);
        h1 = to_single(static_cast<double>(h1) - static_cast<double>(f1) * e);
        h2 = to_single(static_cast<double>(h2) - static_cast<double>(f2) * e);
        g1 = to_single(static_cast<double>(g1) + static_cast<double>(f1) * f);
        g2 = to_single(static_cast<double>(g2) + static_cast<double>(f2) * f);
    }
}

}  // namespace potential_linear
