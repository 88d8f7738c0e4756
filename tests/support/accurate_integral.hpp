// An independent accurate evaluation of an integral over one straight
// element, for the tests of the element integrals: Gauss-Legendre rules in
// long double, on pieces bisected until each is at most a quarter of its
// distance from the field point, so that a kernel singular at that point
// is integrated to far below the rounding of a double at any distance.
#pragma once

#include <cmath>
#include <vector>

#include "common/kelvin_stress_terms.hpp"

namespace bem_test {

// The n-point Gauss-Legendre rule on [-1, 1], by Newton's iteration on the
// Legendre polynomial, in long double.
struct LongRule {
    std::vector<long double> x, w;
};

inline LongRule long_gauss_rule(int n) {
    LongRule r;
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int i = 1; i <= n; ++i) {
        long double z = std::cos(pi * (i - 0.25L) / (n + 0.5L));
        long double dp = 1.0L;
        for (int it = 0; it < 100; ++it) {
            long double p0 = 1.0L, p1 = z;
            for (int k = 2; k <= n; ++k) {
                const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (z * p1 - p0) / (z * z - 1.0L);
            const long double step = p1 / dp;
            z -= step;
            if (std::fabs(step) < 1e-21L) break;
        }
        r.x.push_back(z);
        r.w.push_back(2.0L / ((1.0L - z * z) * dp * dp));
    }
    return r;
}

// Sums f(s, weight) over the points of the element 0 <= s <= len, for a
// field point at (xi, eta) in the element's frame (s along it, eta off it).
template <class F>
void integrate_over_element(long double xi, long double eta, long double len, F&& f) {
    static const LongRule rule = long_gauss_rule(20);
    struct Piece {
        long double s0, s1;
        int depth;
    };
    std::vector<Piece> stack{{0.0L, len, 0}};
    while (!stack.empty()) {
        const Piece p = stack.back();
        stack.pop_back();
        const long double nearest = std::fmin(std::fmax(xi, p.s0), p.s1);
        const long double dist = std::hypot(xi - nearest, eta);
        if (p.s1 - p.s0 > 0.25L * dist && p.depth < 200) {
            const long double mid = 0.5L * (p.s0 + p.s1);
            stack.push_back({p.s0, mid, p.depth + 1});
            stack.push_back({mid, p.s1, p.depth + 1});
            continue;
        }
        const long double half = 0.5L * (p.s1 - p.s0), centre = 0.5L * (p.s0 + p.s1);
        for (size_t k = 0; k < rule.x.size(); ++k) f(centre + half * rule.x[k], half * rule.w[k]);
    }
}

// The field of one straight constant element of elastic2d at P (plane
// strain), summed in long double over the rule above: the displacement
// kernel U = ((3 - 4 nu) ln(1/r) delta_ij + r_i r_j) / (8 pi mu (1 - nu)),
// the traction kernel T = -(dr/dn ((1 - 2 nu) delta_ij + 2 r_i r_j)
// - (1 - 2 nu)(r_i n_j - r_j n_i)) / (4 pi (1 - nu) r), r the unit vector
// from P to the boundary point, n the outward normal (ty, -tx), and the
// stress kernels of kelvin_stress_terms. The kernels are evaluated in
// double at each point, the sums kept in long double.
// Out: out[0..4] += ux, uy, sxx, sxy, syy.
inline void accurate_elastic_element(double px, double py, double x1, double y1, double tx, double ty, double len,
                                     double mu, double nu, double ux, double uy, double trx, double try_,
                                     long double out[5]) {
    const double nx = ty, ny = -tx;
    const double xi = (px - x1) * tx + (py - y1) * ty, eta = (px - x1) * nx + (py - y1) * ny;
    const double pi = 3.141592653589793;
    integrate_over_element(xi, eta, len, [&](long double s, long double w) {
        const auto sigma = static_cast<double>(s - xi);
        const double vx = sigma * tx - eta * nx, vy = sigma * ty - eta * ny;
        const double r = std::hypot(vx, vy), rx = vx / r, ry = vy / r, drdn = -eta / r;
        const double c34 = 3.0 - 4.0 * nu, c2 = 1.0 - 2.0 * nu, cu = 1.0 / (8.0 * pi * mu * (1.0 - nu));
        const double ct = -1.0 / (4.0 * pi * (1.0 - nu) * r);
        const double u11 = (-c34 * std::log(r) + rx * rx) * cu, u12 = rx * ry * cu;
        const double u22 = (-c34 * std::log(r) + ry * ry) * cu;
        const double t11 = ct * drdn * (c2 + 2.0 * rx * rx), t22 = ct * drdn * (c2 + 2.0 * ry * ry);
        const double t12 = ct * (drdn * 2.0 * rx * ry - c2 * (rx * ny - ry * nx));
        const double t21 = ct * (drdn * 2.0 * rx * ry - c2 * (ry * nx - rx * ny));
        out[0] += w * (trx * u11 + try_ * u12 - ux * t11 - uy * t12);
        out[1] += w * (trx * u12 + try_ * u22 - ux * t21 - uy * t22);
        double a[6], b[6];
        bem::kelvin_stress_terms(1.0 - 4.0 * nu, c2, nu, nx, ny, rx, ry, 2.0 * drdn, a, b);
        const double fd = 1.0 / (4.0 * pi * (1.0 - nu) * r), fs = 2.0 * mu * fd / r;
        for (int i = 0; i < 3; ++i)
            out[2 + i] += w * ((trx * a[2 * i] + try_ * a[2 * i + 1]) * fd - (ux * b[2 * i] + uy * b[2 * i + 1]) * fs);
    });
}

}  // namespace bem_test
