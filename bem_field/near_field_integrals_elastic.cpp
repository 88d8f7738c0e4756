/*
 * Integrates the displacement and stress kernels of plane elasticity over one straight element by
 * Gauss quadrature that refines towards the point. The element is halved until each piece is no
 * longer than its distance from the point, then eight Gauss points are summed on it. The constants
 * that depend only on the material are computed once by elastic_constants and passed to every
 * call. Results are added to the caller's array, so calls for successive elements build up the
 * whole boundary's sum.
 */
#include "bem_field/near_field_integrals_elastic.hpp"

#include <cmath>
#include <numbers>

namespace bem_field {
namespace {

// Eight-point Gauss-Legendre rule on [-1, 1].
constexpr double kPoint[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                              0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
// The weights add up to 2, the length of [-1, 1]; scaled by half a piece's length they add up to
// that length.
constexpr double kWeight[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                               0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

// Deep enough for a point 1e-12 element lengths away; beyond it the
// pieces are integrated as they are.
constexpr int kMaxDepth = 48;

// A stretch of the element, measured from its first end, with the number of halvings that led to
// it.
struct Piece {
    double s0, s1;
    int depth;
};

}  // namespace

// Compiled with -O3 -ffast-math and an AVX2 clone (see potential_point.hpp),
// so that the eight Gauss points of a piece are evaluated as vectors.
#if defined(__x86_64__)
#define BEM_FIELD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BEM_FIELD_CLONES
#endif

// The shear modulus must not be 0 nor Poisson's ratio 1, since c_disp divides by both factors; k
// has to be set before it. A ratio of 0.3 gives c1 = -0.2, c2 = 0.4 and c34 = 1.8.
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

// Adds to out[0..4] the share of one element in ux, uy, sxx, sxy and syy, so the caller must zero
// the array first. The tangent must have unit length, and displacement and traction are constant
// along the element.
BEM_FIELD_CLONES void elastic_element_field(double px, double py, double x1, double y1, double tx, double ty,
                                            double len, double ux, double uy, double trx, double try_,
                                            const ElasticConstants& m, double out[5]) {
    // The tangent turned clockwise: (1, 0) gives the outward normal (0, -1).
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

    // Each split takes one piece and puts back two, and the last one is followed first, so at most
    // 49 pieces wait at once and the 50 slots suffice. Raising kMaxDepth enlarges the array with
    // it.
    Piece stack[kMaxDepth + 2];
    int top = 0;
    stack[top++] = {0.0, len, 0};
    double sum[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    while (top > 0) {
        const Piece piece = stack[--top];
        // The foot of the perpendicular clamped to the piece, hence the piece's closest point to
        // P.
        const double nearest = std::fmin(std::fmax(xi, piece.s0), piece.s1);
        const double dist = std::hypot(xi - nearest, eta);
        const double piece_len = piece.s1 - piece.s0;
        // For a unit element with P at 0.3 from its middle, 1 > 0.3 and 0.5 > 0.3 both split,
        // while the quarters of 0.25 are integrated: four pieces, short ones only where the
        // kernels vary fast.
        if (piece_len > dist && piece.depth < kMaxDepth) {
            const double mid = 0.5 * (piece.s0 + piece.s1);
            stack[top++] = {piece.s0, mid, piece.depth + 1};
            stack[top++] = {mid, piece.s1, piece.depth + 1};
            continue;
        }
        const double half = 0.5 * piece_len;
        const double centre = 0.5 * (piece.s0 + piece.s1);
        for (int g = 0; g < 8; ++g) {
            const double sigma = centre + half * kPoint[g] - xi;  // (Q - P).t
            const double vx = sigma * tx + d * nx;
            const double vy = sigma * ty + d * ny;
            // Tangent and normal are orthogonal unit vectors, so this is the squared distance. It
            // must not be 0, as the lines below divide by it; evaluate_field sends points on the
            // boundary elsewhere.
            const double r2 = sigma * sigma + d * d;
            const double r = std::sqrt(r2);
            const double rx = vx / r;
            const double ry = vy / r;
            const double w = kWeight[g] * half;
            // The logarithm of 1 / r, taken from r2.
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
            // Displacement at P: tractions times the u kernels less displacements times the t
            // kernels.
            sum[0] += w * (trx * u11 + try_ * u12 - ux * t11 - uy * t12);
            sum[1] += w * (trx * u12 + try_ * u22 - ux * t21 - uy * t22);

            const double fd = inv_k / r;
            // These stress kernels multiply the tractions and grow like 1 / r; those from b7 to
            // b12 multiply the displacements and grow like 1 / r2, which makes them the hardest to
            // integrate close by.
            const double d_x_xx = (c2 * rx + 2.0 * rx * rx * rx) * fd;
            const double d_y_xx = (2.0 * rx * rx * ry - c2 * ry) * fd;
            const double d_x_xy = (c2 * ry + 2.0 * rx * rx * ry) * fd;
            const double d_y_xy = (2.0 * rx * ry * ry + c2 * rx) * fd;
            const double d_x_yy = (2.0 * rx * ry * ry - c2 * rx) * fd;
            const double d_y_yy = (c2 * ry + 2.0 * ry * ry * ry) * fd;
            const double q = 2.0 * drdn;
            const double fs = two_mu_k / r2;
            // Swapping x and y turns b7 into b12, b8 into b11 and b9 into b10, so a change to one
            // of a pair must be mirrored in the other.
            const double b7 = (c2 * rx + 2.0 * nu * rx - 4.0 * rx * rx * rx) * q + 4.0 * nu * nx * rx * rx +
                              c2 * (2.0 * nx * rx * rx + 2.0 * nx) - c1 * nx;
            const double b8 =
                (c2 * ry - 4.0 * rx * rx * ry) * q + 4.0 * nu * nx * rx * ry + 2.0 * c2 * ny * rx * rx - c1 * ny;
            const double b9 = (nu * ry - 4.0 * rx * rx * ry) * q + 2.0 * nu * (nx * rx * ry + ny * rx * rx) +
                              c2 * (2.0 * nx * rx * ry + ny);
            const double b10 = (nu * rx - 4.0 * rx * ry * ry) * q + 2.0 * nu * (nx * ry * ry + ny * rx * ry) +
                               c2 * (2.0 * ny * rx * ry + nx);
            const double b11 =
                (c2 * rx - 4.0 * rx * ry * ry) * q + 4.0 * nu * ny * rx * ry + 2.0 * c2 * nx * ry * ry - c1 * nx;
            const double b12 = (c2 * ry + 2.0 * nu * ry - 4.0 * ry * ry * ry) * q + 4.0 * nu * ny * ry * ry +
                               c2 * (2.0 * ny * ry * ry + 2.0 * ny) - c1 * ny;
            sum[2] += w * (trx * d_x_xx + try_ * d_y_xx - (ux * b7 + uy * b8) * fs);
            sum[3] += w * (trx * d_x_xy + try_ * d_y_xy - (ux * b9 + uy * b10) * fs);
            sum[4] += w * (trx * d_x_yy + try_ * d_y_yy - (ux * b11 + uy * b12) * fs);
        }
    }
    for (int i = 0; i < 5; ++i) out[i] += sum[i];
}

}  // namespace bem_field
