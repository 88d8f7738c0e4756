// Closed-form potentials and plane-strain fields.
#include "verification/exact_fields.hpp"

#include <cmath>
#include <numbers>

namespace bem_verify {

PotentialField saddle() {
    return {"x^2 - y^2", [](Point p) { return p.x * p.x - p.y * p.y; },
            [](Point p) {
                return Point{2.0 * p.x, -2.0 * p.y};
            }};
}

PotentialField exp_cos() {
    return {"e^x cos y", [](Point p) { return std::exp(p.x) * std::cos(p.y); },
            [](Point p) {
                return Point{std::exp(p.x) * std::cos(p.y), -std::exp(p.x) * std::sin(p.y)};
            }};
}

// The field is singular at c, where the logarithm is minus infinity and the gradient is 0 / 0, so
// c must not be a point the field is evaluated at.
PotentialField log_radius(Point c) {
    return {"ln r", [c](Point p) { return std::log(std::hypot(p.x - c.x, p.y - c.y)); },
            [c](Point p) {
                const double dx = p.x - c.x, dy = p.y - c.y, r2 = dx * dx + dy * dy;
                // An offset of (3, 4) gives r2 = 25 and the gradient (0.12, 0.16), whose length
                // 0.2 is 1 / r.
                return Point{dx / r2, dy / r2};
            }};
}

PotentialField source_sink(Point a, Point b) {
    const PotentialField la = log_radius(a), lb = log_radius(b);
    return {"ln r1 - ln r2 + x/4", [la, lb](Point p) { return la.u(p) - lb.u(p) + p.x / 4.0; },
            [la, lb](Point p) {
                const Point ga = la.grad(p), gb = lb.grad(p);
                return Point{ga.x - gb.x + 0.25, ga.y - gb.y};
            }};
}

PotentialField dipole() {
    return {"x / r^2", [](Point p) { return p.x / (p.x * p.x + p.y * p.y); },
            [](Point p) {
                const double r2 = p.x * p.x + p.y * p.y;
                // Quotient rule; at (2, 0) the first component is (0 - 4) / 16 = -0.25, the slope
                // of 1 / x there.
                return Point{(p.y * p.y - p.x * p.x) / (r2 * r2), -2.0 * p.x * p.y / (r2 * r2)};
            }};
}

PotentialField reentrant_corner(Point c) {
    constexpr double alpha = 2.0 / 3.0;
    // Local frame x' = y - cy, y' = -(x - cx): phi = atan2(y', x') then runs
    // from 0 on the side above the corner to 3 pi / 2 on the side to its right.
    auto angle = [c](Point p) {
        double phi = std::atan2(-(p.x - c.x), p.y - c.y);
        // atan2 returns -pi / 2 for a point to the right of the corner; the shift makes that 3 pi
        // / 2, so that sin(2 phi / 3) = sin(pi) vanishes on this side. Without it the angle would
        // jump inside the region, at the ray straight below the corner.
        if (phi < 0.0) phi += 2.0 * std::numbers::pi;
        return phi;
    };
    return {"r^(2/3) sin(2 phi/3)",
            [c, angle](Point p) {
                const double r = std::hypot(p.x - c.x, p.y - c.y);
                return std::pow(r, alpha) * std::sin(alpha * angle(p));
            },
            [c, angle](Point p) {
                const double r = std::hypot(p.x - c.x, p.y - c.y);
                const double phi = angle(p);
                // The exponent is -1/3, so the gradient grows without bound towards the corner and
                // is infinite at c itself, while the potential there is 0. At r = 8, g = 2/3 * 1/2
                // = 1/3.
                const double g = alpha * std::pow(r, alpha - 1.0);
                // Gradient in the local frame, turned back: d/dx = -d/dy', d/dy = d/dx'.
                const double gx_local = g * std::sin((alpha - 1.0) * phi);
                const double gy_local = g * std::cos((alpha - 1.0) * phi);
                return Point{-gy_local, gx_local};
            }};
}

Point traction(const Stress& s, Point n) { return {s.xx * n.x + s.xy * n.y, s.xy * n.x + s.yy * n.y}; }

ElasticField uniform_stress(Stress s, double shear_modulus, double poisson) {
    // Plane-strain Hooke's law: the out-of-plane stress poisson * (xx + yy) is already eliminated.
    // For xx = 1, yy = 0, a modulus of 1 and poisson = 0.25 this gives ex = 0.375 and ey = -0.125.
    const double ex = (s.xx - poisson * (s.xx + s.yy)) / (2.0 * shear_modulus);
    const double ey = (s.yy - poisson * (s.xx + s.yy)) / (2.0 * shear_modulus);
    // This is the tensor shear strain, half the engineering one; using it in both displacement
    // components is what keeps the rotation zero.
    const double exy = s.xy / (2.0 * shear_modulus);
    return {"uniform stress",
            [ex, ey, exy](Point p) {
                return Point{ex * p.x + exy * p.y, exy * p.x + ey * p.y};
            },
            [s](Point) { return s; }};
}

ElasticField lame_cylinder(double a, double b, double p, double shear_modulus, double poisson) {
    // sigma_r = A - B / r^2, sigma_theta = A + B / r^2.
    const double A = p * a * a / (b * b - a * a);
    // A and B make sigma_r equal -p at r = a and 0 at r = b, which needs b > a. With a = 1, b = 2,
    // p = 3: A = 1, B = 4, so sigma_r is 1 - 4 = -3 inside and 1 - 1 = 0 outside.
    const double B = p * a * a * b * b / (b * b - a * a);
    return {"Lame cylinder",
            [A, B, shear_modulus, poisson](Point q) {
                const double r2 = q.x * q.x + q.y * q.y;
                // u_r / r, from the plane-strain strains
                const double ur_over_r = ((1.0 - 2.0 * poisson) * A + B / r2) / (2.0 * shear_modulus);
                return Point{ur_over_r * q.x, ur_over_r * q.y};
            },
            [A, B](Point q) {
                const double r2 = q.x * q.x + q.y * q.y;
                const double k = B / r2;
                // Polar stresses turned to x and y without angles, as q.x / r is the cosine. On
                // the x axis xx becomes A - k, the radial stress, and yy becomes A + k, the hoop
                // stress.
                return Stress{A + k * (1.0 - 2.0 * q.x * q.x / r2), -k * 2.0 * q.x * q.y / r2,
                              A + k * (1.0 - 2.0 * q.y * q.y / r2)};
            }};
}

// The empty displacement tells callers to leave out displacement data and comparisons, so they
// must test it before calling it. The stress formulas hold for r >= a.
ElasticField kirsch_hole(double a, double s) {
    return {"Kirsch hole", nullptr, [a, s](Point q) {
                const double r2 = q.x * q.x + q.y * q.y;
                const double t = std::atan2(q.y, q.x);
                const double a2 = a * a / r2, a4 = a2 * a2;
                const double c2 = std::cos(2.0 * t), s2 = std::sin(2.0 * t);
                const double srr = s / 2.0 * (1.0 - a2) + s / 2.0 * (1.0 - 4.0 * a2 + 3.0 * a4) * c2;
                // At the hole a2 = a4 = 1, so srr and srt vanish and stt = s - 2 s cos(2t): 3 s at
                // the top of the hole and -s where it meets the x axis.
                const double stt = s / 2.0 * (1.0 + a2) - s / 2.0 * (1.0 + 3.0 * a4) * c2;
                const double srt = -s / 2.0 * (1.0 + 2.0 * a2 - 3.0 * a4) * s2;
                const double c = std::cos(t), sn = std::sin(t);
                return Stress{srr * c * c + stt * sn * sn - 2.0 * srt * sn * c,
                              (srr - stt) * sn * c + srt * (c * c - sn * sn),
                              srr * sn * sn + stt * c * c + 2.0 * srt * sn * c};
            }};
}

}  // namespace bem_verify
