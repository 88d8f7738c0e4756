// The integrals of the Laplace kernels over one straight element, in closed
// form, for a field point P anywhere off the element: exact at any distance,
// so a point a ten-thousandth of an element length from the boundary gets
// them as accurately as a far one. The kernels are those of the potential
// programs, without 1/(2 pi): G = ln(1/r), H = -(r.n)/r^2, r from P to the
// boundary point, n the outward normal.
//
// Local coordinates: xi along the element from its first end, eta along the
// outward normal; P = (xi, eta), the element is 0 <= s <= L at eta = 0, and
// sigma = s - xi runs from a = -xi to b = L - xi. With R = sigma^2 + eta^2
// and theta = atan(b / eta) - atan(a / eta) (the angle the element subtends
// at P, signed), the primitives are
//     int ln R            = sigma ln R - 2 sigma + 2 eta atan(sigma/eta)
//     int sigma ln R      = (R ln R - R) / 2
//     int eta / R         = atan(sigma/eta)           int sigma / R = ln R / 2
//     int 2 eta sigma/R^2 = -eta / R                  int (sigma^2 - eta^2)/R^2 = -sigma / R
//     int 2 eta sigma^2/R^2 = -eta sigma / R + atan(sigma/eta)
//     int sigma (sigma^2 - eta^2)/R^2 = ln R / 2 + eta^2 / R
// and d/dx_P = t_x d/dxi + n_x d/deta (t the unit tangent). A linear
// variation uses the shape functions N1 = 1 - s/L and N2 = s/L, with
// s = sigma + xi.
//
// In:  P; the element's first end, unit tangent (tx, ty) and length.
//      The outward normal is (ty, -tx). P must not lie on the element.
// Out: the coefficients, overwritten.
#pragma once

#include <cmath>

namespace exact_kernels {

struct LaplaceConstant {
    double g, h;    // integrals of G and H
    double gx, gy;  // their derivatives with respect to P
    double hx, hy;
};

struct LaplaceLinear {
    double g1, g2, h1, h2;  // against N1 and N2
    double gx1, gy1, gx2, gy2;
    double hx1, hy1, hx2, hy2;
};

// P in the element's frame, and what both kernels take from it: the ends
// of sigma, R and ln R there, and the angle the element subtends at P.
struct ElementView {
    double nx, ny;  // the outward normal
    double xi, eta;
    double a, b;    // sigma at the two ends
    double ra, rb;  // R at the two ends
    double la, lb;  // ln R at the two ends
    double theta;
};

inline ElementView element_view(double px, double py, double x1, double y1, double tx, double ty, double len) {
    ElementView v;
    v.nx = ty;
    v.ny = -tx;
    const double dx = px - x1;
    const double dy = py - y1;
    v.xi = dx * tx + dy * ty;
    v.eta = dx * v.nx + dy * v.ny;
    v.a = -v.xi;
    v.b = len - v.xi;
    v.ra = v.a * v.a + v.eta * v.eta;
    v.rb = v.b * v.b + v.eta * v.eta;
    v.la = std::log(v.ra);
    v.lb = std::log(v.rb);
    v.theta = std::atan2(v.eta * len, v.eta * v.eta + v.a * v.b);
    return v;
}

inline void laplace_constant(double px, double py, double x1, double y1, double tx, double ty, double len,
                             LaplaceConstant& c) {
    const ElementView v = element_view(px, py, x1, y1, tx, ty, len);
    const double nx = v.nx, ny = v.ny, eta = v.eta, a = v.a, b = v.b;
    const double ra = v.ra, rb = v.rb, la = v.la, lb = v.lb, theta = v.theta;
    const double g_xi = 0.5 * (lb - la);
    const double g_eta = -theta;
    const double h_xi = eta / ra - eta / rb;
    const double h_eta = a / ra - b / rb;
    c.g = -0.5 * (b * lb - a * la) + len - eta * theta;
    c.h = theta;
    c.gx = tx * g_xi + nx * g_eta;
    c.gy = ty * g_xi + ny * g_eta;
    c.hx = tx * h_xi + nx * h_eta;
    c.hy = ty * h_xi + ny * h_eta;
}

inline void laplace_linear(double px, double py, double x1, double y1, double tx, double ty, double len,
                           LaplaceLinear& c) {
    const ElementView v = element_view(px, py, x1, y1, tx, ty, len);
    const double nx = v.nx, ny = v.ny, xi = v.xi, eta = v.eta, a = v.a, b = v.b;
    const double ra = v.ra, rb = v.rb, la = v.la, lb = v.lb, theta = v.theta;
    const double dl = lb - la;
    // Moments 0 and 1 in sigma of each kernel.
    const double g0 = -0.5 * (b * lb - a * la) + len - eta * theta;
    const double g1 = -0.25 * (rb * lb - ra * la - (rb - ra));
    const double h0 = theta;
    const double h1 = 0.5 * eta * dl;
    const double gxi0 = 0.5 * dl;
    const double gxi1 = len - eta * theta;
    const double geta0 = -theta;
    const double geta1 = -0.5 * eta * dl;
    const double hxi0 = eta / ra - eta / rb;
    const double hxi1 = eta * a / ra - eta * b / rb + theta;
    const double heta0 = a / ra - b / rb;
    const double heta1 = 0.5 * dl + eta * eta * (1.0 / rb - 1.0 / ra);
    // Against N2 = (sigma + xi) / L, and N1 = 1 - N2.
    const double inv = 1.0 / len;
    const double g_2 = (g1 + xi * g0) * inv;
    const double h_2 = (h1 + xi * h0) * inv;
    const double gxi_2 = (gxi1 + xi * gxi0) * inv;
    const double geta_2 = (geta1 + xi * geta0) * inv;
    const double hxi_2 = (hxi1 + xi * hxi0) * inv;
    const double heta_2 = (heta1 + xi * heta0) * inv;
    const double gxi_1 = gxi0 - gxi_2;
    const double geta_1 = geta0 - geta_2;
    const double hxi_1 = hxi0 - hxi_2;
    const double heta_1 = heta0 - heta_2;
    c.g2 = g_2;
    c.g1 = g0 - g_2;
    c.h2 = h_2;
    c.h1 = h0 - h_2;
    c.gx1 = tx * gxi_1 + nx * geta_1;
    c.gy1 = ty * gxi_1 + ny * geta_1;
    c.gx2 = tx * gxi_2 + nx * geta_2;
    c.gy2 = ty * gxi_2 + ny * geta_2;
    c.hx1 = tx * hxi_1 + nx * heta_1;
    c.hy1 = ty * hxi_1 + ny * heta_1;
    c.hx2 = tx * hxi_2 + nx * heta_2;
    c.hy2 = ty * hxi_2 + ny * heta_2;
}

}  // namespace exact_kernels
