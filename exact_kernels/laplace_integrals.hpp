// The integrals of the Laplace kernels over one straight element, for a
// field point P anywhere off the element, accurate to the rounding of a
// double at any distance: a point a millionth of an element length from the
// boundary gets them as accurately as one a million lengths away. The
// kernels are those of the potential programs, without 1/(2 pi):
// G = ln(1/r), H = -(r.n)/r^2, r from P to the boundary point, n the
// outward normal.
//
// They are evaluated in closed form, but for a linear element far from P.
// Local coordinates: xi along the
// element from its first end, eta along the outward normal; P = (xi, eta),
// the element is 0 <= s <= L at eta = 0, and sigma = s - xi runs from
// a = -xi to b = L - xi. With R = sigma^2 + eta^2 and
// theta = atan(b / eta) - atan(a / eta) (the angle the element subtends at
// P, signed), the primitives are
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
// Written as they stand, the closed forms subtract terms of size R ln R
// to leave one of size L ln R, and lose the ratio R / L to cancellation; a
// constant element's are written with the differences of the two ends
// taken first (see laplace_constant), and keep the accuracy of a double.
// The first moments of a linear element cannot be: the part of N2 that
// varies along the element contributes of order L^3 / R, the difference of
// terms of size R L, and the loss is (R / L)^2. Far from P the kernels are
// smooth over the element, and the six-point Gauss rule integrates them
// with an error of order (4 R / L)^-12: beyond kFarLengths = 16 element
// lengths from the mid-point, where it is used, below 1e-16 of each
// integral's size, for six logarithms instead of two and an arc tangent.
// Nearer, the closed forms lose at most (R / L)^2 < 256 roundings, about
// 5e-14 of each integral's size at the threshold.
//
// In:  P; the element's first end, unit tangent (tx, ty) and length.
//      The outward normal is (ty, -tx). P must not lie on the element.
// Out: the coefficients, overwritten.
#pragma once

#include <cmath>

#include "exact_kernels/gauss_rules.hpp"

namespace exact_kernels {

// Beyond this many element lengths from its mid-point, a linear element
// is integrated by the Gauss rule.
inline constexpr double kFarLengths = 16.0;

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
    double dl;      // lb - la, accurate however far P lies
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
    // ln(rb / ra) as the logarithm of 1 plus a ratio of at least 0, with
    // rb - ra = L (a + b) formed without cancellation.
    const double diff = len * (v.a + v.b);
    v.dl = std::copysign(std::log1p(std::fabs(diff) / std::fmin(v.ra, v.rb)), diff);
    v.lb = std::log(v.rb);
    v.la = v.lb - v.dl;
    v.theta = std::atan2(v.eta * len, v.eta * v.eta + v.a * v.b);
    return v;
}

// Whether P is far from the element: its distance from the mid-point
// (xi - L/2, eta) beyond kFarLengths lengths.
inline bool far_from_element(double xi, double eta, double len) {
    const double m = xi - 0.5 * len;
    return m * m + eta * eta > (kFarLengths * kFarLengths) * (len * len);
}

// The Gauss rule's sums for a far element, in the element's frame: the
// moments 0 and 1 in s / L of G, H and their derivatives along xi and eta.
// On the element r = (sigma, -eta) in (t, n), so G = -ln(sigma^2 + eta^2)/2,
// H = eta / R, dG/dxi = sigma / R, dG/deta = -eta / R,
// dH/dxi = 2 eta sigma / R^2, dH/deta = (sigma^2 - eta^2) / R^2.
struct FarMoments {
    double g[2], h[2], g_xi[2], g_eta[2], h_xi[2], h_eta[2];
};

inline FarMoments far_moments(double xi, double eta, double len) {
    FarMoments f{};
    const double half = 0.5 * len;
    for (int k = 0; k < kGaussSix; ++k) {
        const double t = 0.5 * (1.0 + kGaussSixPoint[k]);  // s / L
        const double sigma = t * len - xi;
        const double r = sigma * sigma + eta * eta;
        const double inv = 1.0 / r;
        const double w0 = kGaussSixWeight[k] * half;
        const double w1 = w0 * t;
        const double g = -0.5 * std::log(r);
        const double h = eta * inv;
        const double g_xi = sigma * inv;
        const double h_xi = 2.0 * eta * sigma * inv * inv;
        const double h_eta = (sigma * sigma - eta * eta) * inv * inv;
        f.g[0] += w0 * g;
        f.g[1] += w1 * g;
        f.h[0] += w0 * h;
        f.h[1] += w1 * h;
        f.g_xi[0] += w0 * g_xi;
        f.g_xi[1] += w1 * g_xi;
        f.h_xi[0] += w0 * h_xi;
        f.h_xi[1] += w1 * h_xi;
        f.h_eta[0] += w0 * h_eta;
        f.h_eta[1] += w1 * h_eta;
    }
    f.g_eta[0] = -f.h[0];
    f.g_eta[1] = -f.h[1];
    return f;
}

// P in the element's frame, without the logarithms: enough to choose the
// rule, and all the Gauss rule needs.
inline void element_frame_of(double px, double py, double x1, double y1, double tx, double ty, double& xi,
                             double& eta) {
    const double dx = px - x1;
    const double dy = py - y1;
    xi = dx * tx + dy * ty;
    eta = dx * ty - dy * tx;
}

// A constant element: the closed forms, at any distance.
inline void laplace_constant(double px, double py, double x1, double y1, double tx, double ty, double len,
                             LaplaceConstant& c) {
    const ElementView v = element_view(px, py, x1, y1, tx, ty, len);
    const double nx = v.nx, ny = v.ny, eta = v.eta, a = v.a, b = v.b;
    const double ra = v.ra, rb = v.rb, lb = v.lb, theta = v.theta;
    // The forms below keep the accuracy of a double at any distance: the
    // differences of the two ends are taken before they are formed
    // (b lb - a la = L lb + a (lb - la), eta/ra - eta/rb = eta L (a + b) / (ra rb),
    // a/ra - b/rb = L (a b - eta^2) / (ra rb)), so nothing of size R is
    // subtracted to leave one of size L.
    const double dl = v.dl;
    const double inv_rr = 1.0 / (ra * rb);
    const double g_xi = 0.5 * dl;
    const double g_eta = -theta;
    const double h_xi = eta * len * (a + b) * inv_rr;
    const double h_eta = len * (a * b - eta * eta) * inv_rr;
    c.g = -0.5 * (len * lb + a * dl) + len - eta * theta;
    c.h = theta;
    c.gx = tx * g_xi + nx * g_eta;
    c.gy = ty * g_xi + ny * g_eta;
    c.hx = tx * h_xi + nx * h_eta;
    c.hy = ty * h_xi + ny * h_eta;
}

// A linear element's coefficients from the integrals of G, H and their
// derivatives along xi and eta (in that order) against 1 (`whole`) and
// against N2 (`second`); N1 = 1 - N2 takes their difference.
inline void linear_coefficients(double tx, double ty, const double whole[6], const double second[6], LaplaceLinear& c) {
    const double nx = ty, ny = -tx;
    double first[6];
    for (int i = 0; i < 6; ++i) first[i] = whole[i] - second[i];
    c.g1 = first[0];
    c.g2 = second[0];
    c.h1 = first[1];
    c.h2 = second[1];
    c.gx1 = tx * first[2] + nx * first[3];
    c.gy1 = ty * first[2] + ny * first[3];
    c.gx2 = tx * second[2] + nx * second[3];
    c.gy2 = ty * second[2] + ny * second[3];
    c.hx1 = tx * first[4] + nx * first[5];
    c.hy1 = ty * first[4] + ny * first[5];
    c.hx2 = tx * second[4] + nx * second[5];
    c.hy2 = ty * second[4] + ny * second[5];
}

// A linear element far from P: the Gauss rule.
inline void laplace_linear_far(double px, double py, double x1, double y1, double tx, double ty, double len,
                               LaplaceLinear& c) {
    double xi, eta;
    element_frame_of(px, py, x1, y1, tx, ty, xi, eta);
    const FarMoments f = far_moments(xi, eta, len);
    const double whole[6] = {f.g[0], f.h[0], f.g_xi[0], f.g_eta[0], f.h_xi[0], f.h_eta[0]};
    const double second[6] = {f.g[1], f.h[1], f.g_xi[1], f.g_eta[1], f.h_xi[1], f.h_eta[1]};
    linear_coefficients(tx, ty, whole, second, c);
}

// A linear element near P: the closed forms.
inline void laplace_linear_near(double px, double py, double x1, double y1, double tx, double ty, double len,
                                LaplaceLinear& c) {
    const ElementView v = element_view(px, py, x1, y1, tx, ty, len);
    const double xi = v.xi, eta = v.eta, a = v.a, b = v.b;
    const double ra = v.ra, rb = v.rb, la = v.la, lb = v.lb, theta = v.theta;
    const double dl = v.dl;
    // Moments 0 and 1 in sigma of each kernel: G, H, dG/dxi, dG/deta, dH/dxi, dH/deta.
    const double m0[6] = {
        -0.5 * (b * lb - a * la) + len - eta * theta, theta, 0.5 * dl, -theta, eta / ra - eta / rb, a / ra - b / rb};
    const double m1[6] = {-0.25 * (rb * lb - ra * la - (rb - ra)),
                          0.5 * eta * dl,
                          len - eta * theta,
                          -0.5 * eta * dl,
                          eta * a / ra - eta * b / rb + theta,
                          0.5 * dl + eta * eta * (1.0 / rb - 1.0 / ra)};
    // Against N2 = (sigma + xi) / L.
    const double inv = 1.0 / len;
    double second[6];
    for (int i = 0; i < 6; ++i) second[i] = (m1[i] + xi * m0[i]) * inv;
    linear_coefficients(tx, ty, m0, second, c);
}

// A linear element: either, as P lies.
inline void laplace_linear(double px, double py, double x1, double y1, double tx, double ty, double len,
                           LaplaceLinear& c) {
    double xi, eta;
    element_frame_of(px, py, x1, y1, tx, ty, xi, eta);
    if (far_from_element(xi, eta, len)) {
        laplace_linear_far(px, py, x1, y1, tx, ty, len, c);
    } else {
        laplace_linear_near(px, py, x1, y1, tx, ty, len, c);
    }
}

}  // namespace exact_kernels
