/*
 * Sums the displacement and stress kernels of one element over its Gauss points, as seen from an
 * interior point. At each point kelvin_stress_terms supplies the two sets of six terms, and the
 * code here scales them by weight, Jacobian and powers of the distance. The overload that takes
 * end points builds the element and forwards to the other, so both follow the same arithmetic.
 */
#include "elastostatics/stress_integrals.hpp"

#include <cmath>

#include "common/gauss_rule.hpp"
#include "common/kelvin_stress_terms.hpp"
#include "elastostatics/element_geometry.hpp"

namespace elastostatics {

using bem::to_single;

void stress_integrals(const Material& material, float xp, float yp, const KelvinElement& element, float& d_x_xx,
                      float& d_y_xx, float& d_x_xy, float& d_y_xy, float& d_x_yy, float& d_y_yy, float& s_x_xx,
                      float& s_y_xx, float& s_x_xy, float& s_y_xy, float& s_x_yy, float& s_y_yy) {
    const double nu = material.poisson_ratio;
    const double mu = material.shear_modulus;
    const bem::ElementGauss& points = element.gauss;
    const float jacobian = points.frame.sl;
    const float nx = element.stress_nx;
    const float ny = element.stress_ny;
    // The element is straight, so the distance from P to its line is the same for every Gauss
    // point and is computed once.
    const float d = signed_distance(xp, yp, element);

    // The results serve as running sums below, so values left from an earlier element must be
    // cleared first.
    d_x_xx = d_y_xx = d_x_xy = d_y_xy = d_x_yy = d_y_yy = 0.0f;
    s_x_xx = s_y_xx = s_x_xy = s_y_xy = s_x_yy = s_y_yy = 0.0f;

    // For nu = 0.25 these are c1 = 0, c2 = 0.5 and c3 = 3 pi. The limit of 0.5 on nu keeps the
    // divisor c3 above zero.
    const float c1 = to_single(1.0 - 4.0 * nu);
    const float c2 = to_single(1.0 - 2.0 * nu);
    const float c3 = to_single((1.0 - nu) * kFourPi);
    const double n_x = nx;
    const double n_y = ny;
    for (int g = 1; g <= bem::kGaussCount; ++g) {
        const float xq = points.xc[g];
        const float yq = points.yc[g];
        const float r = bem::gauss_distance(points, g, xp, yp);
        // Direction cosines from P towards the Gauss point: an offset of (3, 4) gives r = 5 and
        // (0.6, 0.8). They are rounded to single before use in double, which affects the last
        // digits of the results.
        const float rx_single = to_single((static_cast<double>(xq) - xp) / r);
        const float ry_single = to_single((static_cast<double>(yq) - yp) / r);
        const double rx = rx_single;
        const double ry = ry_single;
        // Twice the normal derivative of r; a part of the formulas, kept in double.
        const double q = 2.0 * d / r;
        const double w = bem::gauss_weights[g];

        // out 1..6: w J A / (c3 r)
        const double fd_num = w * jacobian;
        const double fd_den = static_cast<double>(c3) * r;
        double a[6], b[6];
        bem::kelvin_stress_terms(c1, c2, nu, n_x, n_y, rx, ry, q, a, b);
        // The terms come in the order of the outputs, x then y for each of xx, xy and yy. Each sum
        // is rounded to float at every Gauss point, so summing in double would change the last
        // digits.
        d_x_xx = to_single(static_cast<double>(d_x_xx) + fd_num * a[0] / fd_den);
        d_y_xx = to_single(static_cast<double>(d_y_xx) + fd_num * a[1] / fd_den);
        d_x_xy = to_single(static_cast<double>(d_x_xy) + fd_num * a[2] / fd_den);
        d_y_xy = to_single(static_cast<double>(d_y_xy) + fd_num * a[3] / fd_den);
        d_x_yy = to_single(static_cast<double>(d_x_yy) + fd_num * a[4] / fd_den);
        d_y_yy = to_single(static_cast<double>(d_y_yy) + fd_num * a[5] / fd_den);

        // out 7..12: 2 mu w J B / (c3 r^2)
        const double fs_num = 2.0 * mu * w * jacobian;
        // One more power of r than in fd_den: at half the distance the factor of the D terms
        // doubles and that of the S terms grows fourfold.
        const double fs_den = static_cast<double>(c3) * r * r;
        s_x_xx = to_single(static_cast<double>(s_x_xx) + fs_num * b[0] / fs_den);
        s_y_xx = to_single(static_cast<double>(s_y_xx) + fs_num * b[1] / fs_den);
        s_x_xy = to_single(static_cast<double>(s_x_xy) + fs_num * b[2] / fs_den);
        s_y_xy = to_single(static_cast<double>(s_y_xy) + fs_num * b[3] / fs_den);
        s_x_yy = to_single(static_cast<double>(s_x_yy) + fs_num * b[4] / fs_den);
        s_y_yy = to_single(static_cast<double>(s_y_yy) + fs_num * b[5] / fs_den);
    }
}

// Suits a single evaluation; for many points against one element, building the KelvinElement once
// saves repeating its geometry. The twelve outputs share one type, so a swapped pair would still
// compile.
void stress_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2, float y2,
                      float& d_x_xx, float& d_y_xx, float& d_x_xy, float& d_y_xy, float& d_x_yy, float& d_y_yy,
                      float& s_x_xx, float& s_y_xx, float& s_x_xy, float& s_y_xy, float& s_x_yy, float& s_y_yy) {
    stress_integrals(material, xp, yp, kelvin_element(x1, y1, x2, y2), d_x_xx, d_y_xx, d_x_xy, d_y_xy, d_x_yy, d_y_yy,
                     s_x_xx, s_y_xx, s_x_xy, s_y_xy, s_x_yy, s_y_yy);
}

}  // namespace elastostatics
