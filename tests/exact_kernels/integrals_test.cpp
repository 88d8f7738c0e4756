// The closed-form Laplace integrals against a brute-force quadrature of
// the kernels written out from their definitions (G = ln(1/r),
// H = -(r.n)/r^2, r from P to the boundary point, and their derivatives
// with respect to P), at points from 1e-3 of an element length to several
// lengths away, beside the element, over it and off its ends; and the
// elastic element field against elastic2d's own four-point integrals far
// from the element, where those are accurate. Far away, from 3 to 1e12
// element lengths, the Laplace integrals against an evaluation in long
// double (tests/support/accurate_integral.hpp).
#include <gtest/gtest.h>

#include <cmath>

#include "elastostatics/element_integrals.hpp"
#include "elastostatics/stress_integrals.hpp"
#include "exact_kernels/elastic_integrals.hpp"
#include "exact_kernels/laplace_integrals.hpp"
#include "tests/support/accurate_integral.hpp"

namespace {

// The element from (0.3, -0.2) to (1.1, 0.4): length 1, tangent (0.8, 0.6),
// outward normal (0.6, -0.8).
constexpr double kX1 = 0.3, kY1 = -0.2, kTx = 0.8, kTy = 0.6, kLen = 1.0;
constexpr double kNx = 0.6, kNy = -0.8;

// Values of the kernels against a shape function, integrated with 20000
// pieces of four Gauss points each: for a point 1e-3 away, a piece is
// 1/20 of the distance.
struct Brute {
    double g[3], h[3], gx[3], gy[3], hx[3], hy[3];  // index 0: constant, 1: N1, 2: N2
};

Brute brute_force(double px, double py) {
    static const double pts[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    static const double wts[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    Brute b{};
    const int pieces = 20000;
    const double h = kLen / pieces;
    for (int k = 0; k < pieces; ++k) {
        for (int g = 0; g < 4; ++g) {
            const double s = (k + 0.5 + 0.5 * pts[g]) * h;
            const double w = 0.5 * h * wts[g];
            const double rx = kX1 + s * kTx - px;
            const double ry = kY1 + s * kTy - py;
            const double r2 = rx * rx + ry * ry;
            const double rn = rx * kNx + ry * kNy;
            const double vals[6] = {-0.5 * std::log(r2),
                                    -rn / r2,
                                    rx / r2,
                                    ry / r2,
                                    kNx / r2 - 2.0 * rn * rx / (r2 * r2),
                                    kNy / r2 - 2.0 * rn * ry / (r2 * r2)};
            const double shape[3] = {1.0, 1.0 - s / kLen, s / kLen};
            for (int i = 0; i < 3; ++i) {
                b.g[i] += w * shape[i] * vals[0];
                b.h[i] += w * shape[i] * vals[1];
                b.gx[i] += w * shape[i] * vals[2];
                b.gy[i] += w * shape[i] * vals[3];
                b.hx[i] += w * shape[i] * vals[4];
                b.hy[i] += w * shape[i] * vals[5];
            }
        }
    }
    return b;
}

struct Place {
    double along, off;  // the point: s = along, at distance `off` on the inner side (negative eta)
};

// Test names stay the same in every build: a case is shown by its place.
void PrintTo(const Place& p, std::ostream* os) { *os << "along " << p.along << " off " << p.off; }

class LaplaceClosedForm : public ::testing::TestWithParam<Place> {};

TEST_P(LaplaceClosedForm, MatchesTheKernelsIntegratedByBruteForce) {
    const Place p = GetParam();
    const double px = kX1 + p.along * kTx - p.off * kNx;
    const double py = kY1 + p.along * kTy - p.off * kNy;
    const Brute b = brute_force(px, py);
    // Relative to the size of the kernel at the point (1/distance for the derivatives).
    const double dist = std::fabs(p.off) + std::fmax(0.0, std::fmax(-p.along, p.along - kLen));
    const double tol = 1e-9 * (1.0 + 1.0 / dist);

    exact_kernels::LaplaceConstant c;
    exact_kernels::laplace_constant(px, py, kX1, kY1, kTx, kTy, kLen, c);
    EXPECT_NEAR(c.g, b.g[0], tol);
    EXPECT_NEAR(c.h, b.h[0], tol);
    EXPECT_NEAR(c.gx, b.gx[0], tol);
    EXPECT_NEAR(c.gy, b.gy[0], tol);
    EXPECT_NEAR(c.hx, b.hx[0], 1e3 * tol);
    EXPECT_NEAR(c.hy, b.hy[0], 1e3 * tol);

    exact_kernels::LaplaceLinear l;
    exact_kernels::laplace_linear(px, py, kX1, kY1, kTx, kTy, kLen, l);
    EXPECT_NEAR(l.g1, b.g[1], tol);
    EXPECT_NEAR(l.g2, b.g[2], tol);
    EXPECT_NEAR(l.h1, b.h[1], tol);
    EXPECT_NEAR(l.h2, b.h[2], tol);
    EXPECT_NEAR(l.gx1, b.gx[1], tol);
    EXPECT_NEAR(l.gy2, b.gy[2], tol);
    EXPECT_NEAR(l.hx1, b.hx[1], 1e3 * tol);
    EXPECT_NEAR(l.hy1, b.hy[1], 1e3 * tol);
    EXPECT_NEAR(l.hx2, b.hx[2], 1e3 * tol);
    EXPECT_NEAR(l.hy2, b.hy[2], 1e3 * tol);
}

INSTANTIATE_TEST_SUITE_P(Places, LaplaceClosedForm,
                         ::testing::Values(Place{0.5, 3.0}, Place{0.5, 0.3}, Place{0.37, 1e-3}, Place{0.9, -0.02},
                                           Place{-0.4, 0.1}, Place{1.2, 0.0}, Place{0.0, 0.05}));

// The far field: P at R element lengths from the mid-point, in a direction
// at angle phi from the tangent. Along the tangent the closed forms cancel
// most; the accuracy asked is 1e-13 of each integral's size, L (1 + |ln R|)
// for G, L / R for H and the derivatives of G, L / R^2 for those of H
// (on either side of the distance where a linear element's closed forms
// give way to the Gauss rule, both are at about 5e-14).
struct FarPlace {
    double lengths, phi;
};

void PrintTo(const FarPlace& p, std::ostream* os) { *os << "R/L " << p.lengths << " phi " << p.phi; }

class LaplaceFarField : public ::testing::TestWithParam<FarPlace> {};

TEST_P(LaplaceFarField, KeepsTheAccuracyOfADoubleAtAnyDistance) {
    const FarPlace f = GetParam();
    const double c = std::cos(f.phi), s = std::sin(f.phi);
    const double px = kX1 + 0.5 * kLen * kTx + f.lengths * kLen * (c * kTx + s * kNx);
    const double py = kY1 + 0.5 * kLen * kTy + f.lengths * kLen * (c * kTy + s * kNy);
    // index 0: constant, 1: N1, 2: N2; quantities g, h, gx, gy, hx, hy.
    long double ref[3][6] = {};
    bem_test::integrate_over_element((px - kX1) * kTx + (py - kY1) * kTy, (px - kX1) * kNx + (py - kY1) * kNy, kLen,
                                     [&](long double sq, long double w) {
                                         const long double rx = (static_cast<long double>(kX1) - px) + sq * kTx;
                                         const long double ry = (static_cast<long double>(kY1) - py) + sq * kTy;
                                         const long double r2 = rx * rx + ry * ry;
                                         const long double rn = rx * kNx + ry * kNy;
                                         const long double vals[6] = {-0.5L * std::log(r2),
                                                                      -rn / r2,
                                                                      rx / r2,
                                                                      ry / r2,
                                                                      kNx / r2 - 2.0L * rn * rx / (r2 * r2),
                                                                      kNy / r2 - 2.0L * rn * ry / (r2 * r2)};
                                         const long double shape[3] = {1.0L, 1.0L - sq / kLen, sq / kLen};
                                         for (int i = 0; i < 3; ++i)
                                             for (int q = 0; q < 6; ++q) ref[i][q] += w * shape[i] * vals[q];
                                     });
    const double r = f.lengths * kLen;
    const double scale[6] = {
        kLen * (1.0 + std::fabs(std::log(r))), kLen / r, kLen / r, kLen / r, kLen / (r * r), kLen / (r * r)};
    exact_kernels::LaplaceConstant k;
    exact_kernels::laplace_constant(px, py, kX1, kY1, kTx, kTy, kLen, k);
    exact_kernels::LaplaceLinear l;
    exact_kernels::laplace_linear(px, py, kX1, kY1, kTx, kTy, kLen, l);
    const double got[3][6] = {{k.g, k.h, k.gx, k.gy, k.hx, k.hy},
                              {l.g1, l.h1, l.gx1, l.gy1, l.hx1, l.hy1},
                              {l.g2, l.h2, l.gx2, l.gy2, l.hx2, l.hy2}};
    for (int i = 0; i < 3; ++i) {
        for (int q = 0; q < 6; ++q) {
            EXPECT_NEAR(got[i][q], static_cast<double>(ref[i][q]), 1e-13 * scale[q])
                << "shape " << i << " quantity " << q;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, LaplaceFarField,
                         ::testing::Values(FarPlace{3.0, 0.0}, FarPlace{3.0, 1.2}, FarPlace{15.9, 0.0},
                                           FarPlace{16.1, 0.3}, FarPlace{1e4, 0.0}, FarPlace{1e4, 2.0},
                                           FarPlace{1e8, 0.0}, FarPlace{1e8, -1.0}, FarPlace{1e12, 0.0},
                                           FarPlace{1e12, 1.5708}));

TEST(ElasticElementField, FarFromTheElementMatchesTheProgramsFourPointIntegrals) {
    const elastostatics::Material material{80.0f, 0.25f};
    const float x1 = 0.3f, y1 = -0.2f, x2 = 1.1f, y2 = 0.4f;
    const double ux = 0.01, uy = -0.02, tx = 3.0, ty = 5.0;
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(80.0, 0.25);
    for (const auto& [px, py] : {std::pair{4.0f, 3.0f}, std::pair{-3.0f, -2.5f}, std::pair{0.7f, -4.0f}}) {
        float h11, h12, h21, h22, g11, g12, g22;
        elastostatics::element_integrals(material, px, py, x1, y1, x2, y2, h11, h12, h21, h22, g11, g12, g22);
        float d[6], s[6];
        elastostatics::stress_integrals(material, px, py, x1, y1, x2, y2, d[0], d[1], d[2], d[3], d[4], d[5], s[0],
                                        s[1], s[2], s[3], s[4], s[5]);
        const double expected[5] = {
            tx * g11 + ty * g12 - ux * h11 - uy * h12, tx * g12 + ty * g22 - ux * h21 - uy * h22,
            tx * d[0] + ty * d[1] - ux * s[0] - uy * s[1], tx * d[2] + ty * d[3] - ux * s[2] - uy * s[3],
            tx * d[4] + ty * d[5] - ux * s[4] - uy * s[5]};
        double out[5] = {0, 0, 0, 0, 0};
        exact_kernels::elastic_element_field(px, py, kX1, kY1, kTx, kTy, kLen, ux, uy, tx, ty, m, out);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(out[i], expected[i], 1e-5 * (std::fabs(expected[i]) + 1e-3)) << "quantity " << i;
        }
    }
}

// Near the element the elastic field against the same kernels summed in
// long double over the independent adaptive rule of accurate_integral.hpp
// (20 points, pieces a quarter of their distance; U and T written out there
// from their definitions), at points from 1e-2 to 1e-6 element lengths
// over the middle, a quarter and the end of the element.
TEST(ElasticElementField, NearTheElementTheStressIsAccurateToAMillionthOfALength) {
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(80.0, 0.3);
    const double ux = 0.01, uy = -0.02, trx = 3.0, try_ = 5.0;  // tractions of order 5
    for (const double along : {0.5, 0.27, 0.02}) {
        for (const double off : {1e-2, 1e-4, 1e-6}) {
            const double px = kX1 + along * kTx - off * kNx, py = kY1 + along * kTy - off * kNy;
            long double ref[5] = {};
            bem_test::accurate_elastic_element(px, py, kX1, kY1, kTx, kTy, kLen, m.mu, m.nu, ux, uy, trx, try_, ref);
            double got[5] = {0, 0, 0, 0, 0};
            exact_kernels::elastic_element_field(px, py, kX1, kY1, kTx, kTy, kLen, ux, uy, trx, try_, m, got);
            for (int i = 0; i < 2; ++i) EXPECT_NEAR(got[i], static_cast<double>(ref[i]), 1e-14) << along << " " << off;
            for (int i = 2; i < 5; ++i) {
                EXPECT_NEAR(got[i], static_cast<double>(ref[i]), 5e-9)
                    << "stress " << i << " at " << along << " " << off;
            }
        }
    }
}

}  // namespace
