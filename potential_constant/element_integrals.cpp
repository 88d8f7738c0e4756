#include "potential_constant/element_integrals.hpp"

#include <cmath>

#include "common/element_frame.hpp"

namespace potential_constant {

using bem::to_single;

void element_integrals(float xp, float yp, float x1, float y1, float x2, float y2, short derivative_flag,
                       float& h_coef, float& g_coef, float& dh_dx, float& dh_dy, float& dg_dx,
                       float& dg_dy) {
    const bem::ElementFrame f = bem::element_frame(x1, y1, x2, y2);
    const double sl = f.sl;
    const float eta1 = to_single(static_cast<double>(f.ay) / sl);
    const float eta2 = to_single(-static_cast<double>(f.ax) / sl);
    h_coef = 0.0f;
    g_coef = 0.0f;
    dg_dx = 0.0f;
    dg_dy = 0.0f;
    dh_dx = 0.0f;
    dh_dy = 0.0f;
    for (int k = 1; k <= bem::kGaussCount; ++k) {
        const double w = bem::gauss_weights[k];
        float xc = 0.0f;
        float yc = 0.0f;
        const float r = bem::gauss_point_distance(f, k, xp, yp, xc, yc);
        const double rr = r;
        const float rd1 = to_single((static_cast<double>(xc) - xp) / rr);
        const float rd2 = to_single((static_cast<double>(yc) - yp) / rr);
        const double d1 = rd1;
        const double d2 = rd2;
        // dr/dn = r.n
        const float rdn = to_single(d1 * eta1 + d2 * eta2);
        if (derivative_flag > 0) {
            dg_dx = to_single(dg_dx + w * d1 * sl / rr);
            dg_dy = to_single(dg_dy + w * d2 * sl / rr);
            dh_dx = to_single(dh_dx - ((2.0 * d1 * d1 - 1.0) * eta1 + 2.0 * d1 * d2 * eta2) * w * sl / (rr * rr));
            dh_dy = to_single(dh_dy - ((2.0 * d2 * d2 - 1.0) * eta2 + 2.0 * d1 * d2 * eta1) * w * sl / (rr * rr));
        }
        // G: ln(1/r) w sl;  H: -(r.n)/r^2 w sl.
        g_coef = to_single(g_coef + std::log(1.0 / rr) * w * sl);
        h_coef = to_single(h_coef - w * rdn * sl / rr);
    }
}

}  // namespace potential_constant
