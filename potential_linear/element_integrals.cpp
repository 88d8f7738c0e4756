#include "potential_linear/element_integrals.hpp"

#include <cmath>


namespace potential_linear {

using bem::to_single;

void element_integrals(float xp, float yp, const IntegrationElement& element, float& h1, float& h2, float& g1,
                       float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1, float& gy1,
                       float& gx2, float& gy2, short derivative_flag) {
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
    for (int m = 1; m <= bem::kGaussCount; ++m) {
        const float xi = bem::gauss_points[m];
        const float w = bem::gauss_weights[m];
        const float xc = points.xc[m];
        const float yc = points.yc[m];
        const float r = distance[m];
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
            s_hx1 = to_single(static_cast<double>(s_hx1) + static_cast<double>(c) * f1);
            s_hx2 = to_single(static_cast<double>(s_hx2) + static_cast<double>(c) * f2);
            s_hy1 = to_single(static_cast<double>(s_hy1) + static_cast<double>(d) * f1);
            s_hy2 = to_single(static_cast<double>(s_hy2) + static_cast<double>(d) * f2);
            s_gx1 = to_single(static_cast<double>(s_gx1) + static_cast<double>(a) * f1);
            s_gx2 = to_single(static_cast<double>(s_gx2) + static_cast<double>(a) * f2);
            s_gy1 = to_single(static_cast<double>(s_gy1) + static_cast<double>(b) * f1);
            s_gy2 = to_single(static_cast<double>(s_gy2) + static_cast<double>(b) * f2);
        }
        const float e = to_single(static_cast<double>(w) * rn * j / r);
        const float f = to_single(log_term[m] * w * j);
        s_h1 = to_single(static_cast<double>(s_h1) - static_cast<double>(f1) * e);
        s_h2 = to_single(static_cast<double>(s_h2) - static_cast<double>(f2) * e);
        s_g1 = to_single(static_cast<double>(s_g1) + static_cast<double>(f1) * f);
        s_g2 = to_single(static_cast<double>(s_g2) + static_cast<double>(f2) * f);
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

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, float& h1, float& h2,
                       float& g1, float& g2, float& hx1, float& hy1, float& hx2, float& hy2, float& gx1,
                       float& gy1, float& gx2, float& gy2, short derivative_flag) {
    element_integrals(xp, yp, integration_element(x1, y1, x2, y2), h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1,
                      gx2, gy2, derivative_flag);
}

}  // namespace potential_linear
