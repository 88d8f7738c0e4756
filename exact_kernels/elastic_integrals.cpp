#include "exact_kernels/elastic_integrals.hpp"

#include <cmath>
#include <numbers>

#include "common/kelvin_stress_terms.hpp"
#include "exact_kernels/gauss_rules.hpp"

namespace exact_kernels {
namespace {

// A piece is bisected until it is no longer than a third of its distance
// from P: the eight-point rule's error is then of order 12^-16 of the
// piece's contribution (the ellipse through P has parameter about 4 times
// the ratio), below the rounding of the 1/r^2 kernels' contributions of
// size 1/d that cancel to leave a stress of order 1. With pieces as long as
// their distance (parameter 4) it was 1e-10 of them: 1.3e-3 of the stress
// at 1e-6 element lengths.
constexpr double kPieceRatio = 3.0;

// Deep enough for a point 1e-12 element lengths away; beyond it the
// pieces are integrated as they are.
constexpr int kMaxDepth = 48;

// A piece by its ends' offsets sigma = s - xi from the foot of P, not by s:
// near P the offsets are small and exact, the pieces tile the element
// without gaps, and each Gauss point's sigma keeps its relative accuracy.
// Pieces held by s were rounded to 1e-16 of the element's length at their
// centres, gaps of that size next to P where the 1/r^2 kernels are 1/d^2:
// an error like 1e-16 L / d^2 (1.6e-6 of the stress at 2e-6 element lengths).
struct Piece {
    double a0, a1;
    int depth;
};

}  // namespace

// Compiled with -O3 -ffast-math and a version for AVX2 (four doubles a
// vector) beside the baseline x86-64 one, so that the eight Gauss points of
// a piece are evaluated as vectors; the sums may be reassociated, which
// moves the result by a few units of the last place.
#if defined(__x86_64__)
#define EXACT_KERNELS_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define EXACT_KERNELS_CLONES
#endif

ElasticConstants elastic_constants(double shear_modulus, double poisson_ratio) {
    ElasticConstants m{};
    m.nu = poisson_ratio;
    m.mu = shear_modulus;
    m.k = 4.0 * std::numbers::pi * (1.0 - poisson_ratio);
    m.c_disp = 1.0 / (2.0 * m.k * shear_modulus);
    m.c1 = 1.0 - 4.0 * poisson_ratio;
    m.c2 = 1.0 - 2.0 * poisson_ratio;
    m.c34 = 3.0 - 4.0 * poisson_ratio;
    return m;
}

namespace {

// The sums of both variations: the values at the first end (ux, uy, trx,
// try_) and, for a linear one, their change to the second end (d*).
template <bool kLinear>
inline void element_field(double px, double py, double x1, double y1, double tx, double ty, double len, double ux0,
                          double uy0, double trx0, double try0, double dux, double duy, double dtrx, double dtry,
                          const ElasticConstants& m, double out[5]) {
    const double nx = ty;
    const double ny = -tx;
    const double xi = (px - x1) * tx + (py - y1) * ty;
    const double eta = (px - x1) * nx + (py - y1) * ny;
    // (Q - P).n, the same for every point Q of the element.
    const double d = -eta;
    const double nu = m.nu;
    const double c1 = m.c1;
    const double c2 = m.c2;
    const double inv_k = 1.0 / m.k;
    const double two_mu_k = 2.0 * m.mu * inv_k;

    Piece stack[kMaxDepth + 2];
    int top = 0;
    stack[top++] = {-xi, len - xi, 0};
    double sum[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    while (top > 0) {
        const Piece piece = stack[--top];
        const double nearest = std::fmin(std::fmax(0.0, piece.a0), piece.a1);
        const double dist = std::hypot(nearest, eta);
        const double piece_len = piece.a1 - piece.a0;
        if (kPieceRatio * piece_len > dist && piece.depth < kMaxDepth) {
            const double mid = 0.5 * (piece.a0 + piece.a1);
            stack[top++] = {piece.a0, mid, piece.depth + 1};
            stack[top++] = {mid, piece.a1, piece.depth + 1};
            continue;
        }
        const double half = 0.5 * piece_len;
        const double centre = 0.5 * (piece.a0 + piece.a1);
        for (int g = 0; g < kGaussEight; ++g) {
            const double sigma = centre + half * kGaussEightPoint[g];  // (Q - P).t
            const double t = kLinear ? (sigma + xi) / len : 0.0;
            const double ux = kLinear ? ux0 + t * dux : ux0;
            const double uy = kLinear ? uy0 + t * duy : uy0;
            const double trx = kLinear ? trx0 + t * dtrx : trx0;
            const double try_ = kLinear ? try0 + t * dtry : try0;
            const double vx = sigma * tx + d * nx;
            const double vy = sigma * ty + d * ny;
            const double r2 = sigma * sigma + d * d;
            const double r = std::sqrt(r2);
            const double rx = vx / r;
            const double ry = vy / r;
            const double w = kGaussEightWeight[g] * half;
            const double l1 = -0.5 * std::log(r2);
            const double drdn = d / r;

            const double u11 = (l1 * m.c34 + rx * rx) * m.c_disp;
            const double u12 = rx * ry * m.c_disp;
            const double u22 = (l1 * m.c34 + ry * ry) * m.c_disp;
            const double fh = inv_k / r;
            const double cross = 2.0 * drdn * rx * ry;
            const double t11 = -(c2 + 2.0 * rx * rx) * drdn * fh;
            const double t12 = -((nx * ry - ny * rx) * c2 + cross) * fh;
            const double t21 = -((ny * rx - nx * ry) * c2 + cross) * fh;
            const double t22 = -(c2 + 2.0 * ry * ry) * drdn * fh;
            sum[0] += w * (trx * u11 + try_ * u12 - ux * t11 - uy * t12);
            sum[1] += w * (trx * u12 + try_ * u22 - ux * t21 - uy * t22);

            const double fd = inv_k / r;
            const double q = 2.0 * drdn;
            const double fs = two_mu_k / r2;
            double a[6], b[6];
            bem::kelvin_stress_terms(c1, c2, nu, nx, ny, rx, ry, q, a, b);
            sum[2] += w * ((trx * a[0] + try_ * a[1]) * fd - (ux * b[0] + uy * b[1]) * fs);
            sum[3] += w * ((trx * a[2] + try_ * a[3]) * fd - (ux * b[2] + uy * b[3]) * fs);
            sum[4] += w * ((trx * a[4] + try_ * a[5]) * fd - (ux * b[4] + uy * b[5]) * fs);
        }
    }
    for (int i = 0; i < 5; ++i) out[i] += sum[i];
}

}  // namespace

EXACT_KERNELS_CLONES void elastic_element_field(double px, double py, double x1, double y1, double tx, double ty,
                                                double len, double ux, double uy, double trx, double try_,
                                                const ElasticConstants& m, double out[5]) {
    element_field<false>(px, py, x1, y1, tx, ty, len, ux, uy, trx, try_, 0.0, 0.0, 0.0, 0.0, m, out);
}

EXACT_KERNELS_CLONES void elastic_element_field_linear(double px, double py, double x1, double y1, double tx, double ty,
                                                       double len, const double first[4], const double second[4],
                                                       const ElasticConstants& m, double out[5]) {
    element_field<true>(px, py, x1, y1, tx, ty, len, first[0], first[1], first[2], first[3], second[0] - first[0],
                        second[1] - first[1], second[2] - first[2], second[3] - first[3], m, out);
}

}  // namespace exact_kernels
