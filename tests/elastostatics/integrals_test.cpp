// The Kelvin element integrals checked against the properties of the
// kernels and against closed-form integrals worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>

#include "elastostatics/element_geometry.hpp"
#include "elastostatics/element_integrals.hpp"
#include "elastostatics/singular_integrals.hpp"
#include "elastostatics/stress_integrals.hpp"

namespace {

using elastostatics::Material;

constexpr double kPi = 3.14159265358979;

struct Segment {
    float x1, y1, x2, y2;
};

// The seven results of element_integrals in their order.
struct Block {
    float h11, h12, h21, h22, g11, g12, g22;
};

Block integrate(const Material& m, float xp, float yp, const Segment& s) {
    Block b{};
    elastostatics::element_integrals(m, xp, yp, s.x1, s.y1, s.x2, s.y2, b.h11, b.h12, b.h21, b.h22, b.g11, b.g12,
                                     b.g22);
    return b;
}

// The twelve results of stress_integrals in their order: D then S.
std::array<float, 12> stress_kernels(const Material& m, float xp, float yp, const Segment& s) {
    std::array<float, 12> o{};
    elastostatics::stress_integrals(m, xp, yp, s.x1, s.y1, s.x2, s.y2, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7],
                                    o[8], o[9], o[10], o[11]);
    return o;
}

Segment reversed(const Segment& s) { return Segment{s.x2, s.y2, s.x1, s.y1}; }

const Material kSteel{80.0f, 0.3f};

// Points off a few elements: oblique, vertical, horizontal, point on either side.
const Segment kSegments[] = {{0.2f, 0.1f, 1.3f, 0.9f}, {1.0f, -0.5f, 1.0f, 0.7f}, {-1.0f, 0.3f, 0.5f, 0.3f}};
const float kPoints[][2] = {{0.1f, 1.2f}, {1.9f, -0.4f}, {0.4f, 2.5f}};

TEST(ElementIntegrals, ReversingTheElementNegatesHAndKeepsG) {
    for (const Segment& s : kSegments) {
        for (const auto& p : kPoints) {
            const Block a = integrate(kSteel, p[0], p[1], s);
            const Block b = integrate(kSteel, p[0], p[1], reversed(s));
            const float tol = 2e-6f;
            EXPECT_NEAR(b.h11, -a.h11, tol);
            EXPECT_NEAR(b.h12, -a.h12, tol);
            EXPECT_NEAR(b.h21, -a.h21, tol);
            EXPECT_NEAR(b.h22, -a.h22, tol);
            EXPECT_NEAR(b.g11, a.g11, 1e-7f);
            EXPECT_NEAR(b.g12, a.g12, 1e-7f);
            EXPECT_NEAR(b.g22, a.g22, 1e-7f);
        }
    }
}

TEST(ElementIntegrals, DoublingTheShearModulusHalvesGAndKeepsH) {
    const Material doubled{2.0f * kSteel.shear_modulus, kSteel.poisson_ratio};
    for (const Segment& s : kSegments) {
        const Block a = integrate(kSteel, 0.1f, 1.2f, s);
        const Block b = integrate(doubled, 0.1f, 1.2f, s);
        // Halving is exact in binary arithmetic, so the results are too.
        EXPECT_EQ(b.g11, a.g11 / 2.0f);
        EXPECT_EQ(b.g12, a.g12 / 2.0f);
        EXPECT_EQ(b.g22, a.g22 / 2.0f);
        EXPECT_EQ(b.h11, a.h11);
        EXPECT_EQ(b.h12, a.h12);
        EXPECT_EQ(b.h21, a.h21);
        EXPECT_EQ(b.h22, a.h22);
    }
}

TEST(ElementIntegrals, PointOnTheExtensionOfAHorizontalElement) {
    // Element from (0, 0) to (2, 0), P = (3, 0): d = 0, r_y = 0, r_x = -1,
    // normal (0, -1). Only the (1 - 2nu) terms remain:
    // H12 = (1 - 2nu) / (4 pi (1 - nu)) * integral of dx / r over [1, 3] = ... ln 3,
    // H21 = -H12; G11 = [(3 - 4nu) int ln(1/r) + 2] / (8 pi mu (1 - nu)),
    // G22 = (3 - 4nu) int ln(1/r) / (8 pi mu (1 - nu)), int_1^3 ln(1/r) dr = 2 - 3 ln 3.
    const Material m{1.0f, 0.25f};
    const Block b = integrate(m, 3.0f, 0.0f, Segment{0.0f, 0.0f, 2.0f, 0.0f});
    EXPECT_EQ(b.h11, 0.0f);
    EXPECT_EQ(b.h22, 0.0f);
    EXPECT_EQ(b.h21, -b.h12);
    const double nu = 0.25;
    const double h12 = (1.0 - 2.0 * nu) / (4.0 * kPi * (1.0 - nu)) * std::log(3.0);
    EXPECT_NEAR(b.h12, h12, 1e-4 * h12);
    const double log_integral = 2.0 - 3.0 * std::log(3.0);
    const double factor = 1.0 / (8.0 * kPi * (1.0 - nu));
    EXPECT_NEAR(b.g11, ((3.0 - 4.0 * nu) * log_integral + 2.0) * factor, 2e-5);
    EXPECT_NEAR(b.g22, (3.0 - 4.0 * nu) * log_integral * factor, 2e-5);
    EXPECT_EQ(b.g12, 0.0f);
}

TEST(ElementIntegrals, ResultsAreOverwrittenNotAccumulated) {
    Block b{9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    const Segment& s = kSegments[0];
    elastostatics::element_integrals(kSteel, 0.1f, 1.2f, s.x1, s.y1, s.x2, s.y2, b.h11, b.h12, b.h21, b.h22, b.g11,
                                     b.g12, b.g22);
    const Block fresh = integrate(kSteel, 0.1f, 1.2f, s);
    EXPECT_EQ(b.h11, fresh.h11);
    EXPECT_EQ(b.h22, fresh.h22);
    EXPECT_EQ(b.g11, fresh.g11);
    EXPECT_EQ(b.g22, fresh.g22);
}

TEST(ElementIntegrals, ClosedPolygonSumsToMinusTheUnitMatrixForAnInteriorPoint) {
    // A rigid translation has no traction, so u(P) = -sum(H) u: sum(H) = -I.
    const int per_side = 8;
    const float corners[5][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    double s11 = 0, s12 = 0, s21 = 0, s22 = 0;
    for (int side = 0; side < 4; ++side) {
        for (int e = 0; e < per_side; ++e) {
            const float t1 = static_cast<float>(e) / per_side;
            const float t2 = static_cast<float>(e + 1) / per_side;
            const float* a = corners[side];
            const float* c = corners[side + 1];
            const Segment s{a[0] + t1 * (c[0] - a[0]), a[1] + t1 * (c[1] - a[1]), a[0] + t2 * (c[0] - a[0]),
                            a[1] + t2 * (c[1] - a[1])};
            const Block b = integrate(kSteel, 0.4f, 0.55f, s);
            s11 += b.h11;
            s12 += b.h12;
            s21 += b.h21;
            s22 += b.h22;
        }
    }
    EXPECT_NEAR(s11, -1.0, 1e-4);
    EXPECT_NEAR(s22, -1.0, 1e-4);
    EXPECT_NEAR(s12, 0.0, 1e-4);
    EXPECT_NEAR(s21, 0.0, 1e-4);
}

TEST(SingularIntegrals, ElementOfLengthTwo) {
    // h = 1: G11 = ((3 - 4nu) + cx^2) / D, G22 = ((3 - 4nu) + cy^2) / D,
    // G12 = cx cy / D with D = 4 pi mu (1 - nu).
    const Material m{2.0f, 0.3f};
    const double big_d = 4.0 * kPi * 2.0 * 0.7;
    const double k = 3.0 - 4.0 * 0.3;
    struct Case {
        Segment s;
        double cx, cy;
    };
    const float r2 = std::sqrt(2.0f);
    const Case cases[] = {{{0, 0, 2, 0}, 1, 0}, {{1, 1, 1, -1}, 0, -1}, {{0, 0, r2, r2}, 0.70710678, 0.70710678}};
    for (const Case& c : cases) {
        float g11 = 9, g12 = 9, g22 = 9;
        elastostatics::singular_integrals(m, c.s.x1, c.s.y1, c.s.x2, c.s.y2, g11, g12, g22);
        EXPECT_NEAR(g11, (k + c.cx * c.cx) / big_d, 1e-6);
        EXPECT_NEAR(g22, (k + c.cy * c.cy) / big_d, 1e-6);
        EXPECT_NEAR(g12, c.cx * c.cy / big_d, 1e-6);
    }
}

TEST(SingularIntegrals, ShortElementCarriesTheLogarithm) {
    // Length 0.5, h = 0.25: G11 = ((1 - ln h)(3 - 4nu) + 1) h / D.
    const Material m{1.0f, 0.25f};
    float g11 = 0, g12 = 9, g22 = 0;
    elastostatics::singular_integrals(m, 0.0f, 0.0f, 0.5f, 0.0f, g11, g12, g22);
    const double big_d = 4.0 * kPi * 0.75;
    const double log_term = (1.0 - std::log(0.25)) * 2.0;
    EXPECT_NEAR(g11, (log_term + 1.0) * 0.25 / big_d, 1e-6);
    EXPECT_NEAR(g22, log_term * 0.25 / big_d, 1e-6);
    EXPECT_EQ(g12, 0.0f);
}

TEST(StressIntegrals, ReversingTheElementNegatesSAndKeepsD) {
    for (const Segment& s : kSegments) {
        for (const auto& p : kPoints) {
            const auto a = stress_kernels(kSteel, p[0], p[1], s);
            const auto b = stress_kernels(kSteel, p[0], p[1], reversed(s));
            for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(b[i], a[i], 2e-6f + 1e-5f * std::fabs(a[i])) << i;
            for (std::size_t i = 6; i < 12; ++i) EXPECT_NEAR(b[i], -a[i], 1e-5f * (1.0f + std::fabs(a[i]))) << i;
        }
    }
}

TEST(StressIntegrals, DDoesNotDependOnTheShearModulusAndSIsProportionalToIt) {
    const Material doubled{2.0f * kSteel.shear_modulus, kSteel.poisson_ratio};
    const auto a = stress_kernels(kSteel, 0.1f, 1.2f, kSegments[0]);
    const auto b = stress_kernels(doubled, 0.1f, 1.2f, kSegments[0]);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(b[i], a[i]) << i;
    for (std::size_t i = 6; i < 12; ++i) EXPECT_EQ(b[i], 2.0f * a[i]) << i;
}

TEST(StressIntegrals, PointOnTheExtensionOfAHorizontalElement) {
    // Element (0, 0) to (2, 0), P = (3, 0): r_x = -1, r_y = 0, n = (0, -1),
    // d = q = 0. Over the element int dx / r = ln 3 and int dx / r^2 = 2/3.
    // From the tables: A1 = -(c2 + 2), A4 = -c2, A5 = c2; B8 = B12 = c1 - 2 c2,
    // B9 = -(2 nu + c2); every other A and B is 0.
    const double nu = 0.25, mu = 3.0;
    const Material m{3.0f, 0.25f};
    const double c1 = 1 - 4 * nu, c2 = 1 - 2 * nu, c3 = 4 * kPi * (1 - nu);
    const double i1 = std::log(3.0), i2 = 2.0 / 3.0;
    const auto o = stress_kernels(m, 3.0f, 0.0f, Segment{0, 0, 2, 0});
    const double expected[12] = {-(c2 + 2) * i1 / c3,
                                 0,
                                 0,
                                 -c2 * i1 / c3,
                                 c2 * i1 / c3,
                                 0,
                                 0,
                                 2 * mu * (c1 - 2 * c2) * i2 / c3,
                                 -2 * mu * (2 * nu + c2) * i2 / c3,
                                 0,
                                 0,
                                 2 * mu * (c1 - 2 * c2) * i2 / c3};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(o[i], expected[i], 1e-4 * (1 + std::fabs(expected[i]))) << i;
}

TEST(StressIntegrals, ResultsBelongToOneCallAlone) {
    const auto a = stress_kernels(kSteel, 1.9f, -0.4f, kSegments[1]);
    const auto b = stress_kernels(kSteel, 1.9f, -0.4f, kSegments[1]);
    EXPECT_EQ(a, b);
}

// The distance as it was formed before nearly vertical elements were
// handled, from the slope alone: every element whose slope is finite must
// keep exactly these digits, the ones the samples and reports were made with.
float distance_from_slope(float xp, float yp, float x1, float y1, float x2, float y2,
                          const elastostatics::ElementFrame& frame) {
    float d;
    if (frame.ax == 0.0f) {
        d = bem::to_single(std::fabs(static_cast<double>(xp) - x1));
    } else {
        const float s = bem::to_single(static_cast<double>(frame.ay) / frame.ax);
        d = bem::to_single(std::fabs(static_cast<double>(s) * xp - yp + y1 - static_cast<double>(s) * x1) /
                           std::sqrt(static_cast<double>(s) * s + 1.0));
    }
    const double c = (static_cast<double>(x1) - xp) * (static_cast<double>(y2) - yp) -
                     (static_cast<double>(x2) - xp) * (static_cast<double>(y1) - yp);
    if (c < 0.0) d = -d;
    return d;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SignedDistance, OrdinaryElementsKeepTheirDigitsBitForBit) {
    std::mt19937 random(20261222);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> decade(-6, 6);
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        const float scale = std::pow(10.0f, static_cast<float>(decade(random)));
        const float x1 = unit(random) * scale, y1 = unit(random) * scale;
        float x2 = unit(random) * scale, y2 = unit(random) * scale;
        // One in four nearly axis-parallel: a step of a few units in the last place.
        if (i % 4 == 1) x2 = std::nextafter(std::nextafter(x1, 1e30f), 1e30f);
        if (i % 4 == 2) y2 = std::nextafter(y1, -1e30f);
        const float xp = unit(random) * scale, yp = unit(random) * scale;
        const elastostatics::ElementFrame frame = elastostatics::element_frame(x1, y1, x2, y2);
        if (frame.sl == 0.0f) continue;  // refused by the geometry check
        const float before = distance_from_slope(xp, yp, x1, y1, x2, y2, frame);
        const float now = elastostatics::signed_distance(xp, yp, x1, y1, x2, y2, frame);
        if (std::isnan(before)) {  // the slope overflowed: the case that changed
            EXPECT_TRUE(std::isfinite(now));
            continue;
        }
        ++compared;
        ASSERT_TRUE(same_bits(now, before)) << x1 << " " << y1 << " " << x2 << " " << y2 << " at " << xp << " " << yp
                                            << ": " << now << " was " << before;
    }
    EXPECT_GT(compared, 190000);
}

// Slope ay / ax = 0.5 / 5e-41: beyond single precision, and the slope formula
// gave nan. The line is x = 1e-40 to within 1e-40 across the element, so the
// distance is |xp - 1e-40| to the last digit.
TEST(SignedDistance, NearlyVerticalElementWhoseSlopeOverflows) {
    const float x1 = 0.0f, y1 = 0.0f, x2 = 1e-40f, y2 = 1.0f;
    const elastostatics::ElementFrame frame = elastostatics::element_frame(x1, y1, x2, y2);
    ASSERT_TRUE(std::isinf(bem::to_single(static_cast<double>(frame.ay) / frame.ax)));
    EXPECT_TRUE(std::isnan(distance_from_slope(0.5f, 0.5f, x1, y1, x2, y2, frame)));
    // Left of an upward element is positive.
    EXPECT_EQ(elastostatics::signed_distance(-0.5f, 0.5f, x1, y1, x2, y2, frame), 0.5f);
    EXPECT_EQ(elastostatics::signed_distance(0.25f, 0.75f, x1, y1, x2, y2, frame), -0.25f);
    // Run downwards, the element has +x on its left.
    const elastostatics::ElementFrame down = elastostatics::element_frame(x2, y2, x1, y1);
    EXPECT_EQ(elastostatics::signed_distance(3.0f, -7.0f, x2, y2, x1, y1, down), 3.0f);
}

// Valid elements at the edges of single precision (very short, very long,
// nearly vertical or horizontal, subnormal) with a point at a distance like
// the element's size: every Kelvin integral is finite. The nearly vertical
// ones gave nan while the distance came from the slope.
TEST(ExtremeElements, KelvinIntegralsStayFinite) {
    const struct {
        float x1, y1, x2, y2, xp, yp;
    } cases[] = {
        {0.0f, 0.0f, 1e-30f, 2e-30f, 1e-30f, -1e-30f},  // short
        {-1e10f, 0.0f, 1e10f, 1.0f, 0.0f, 5e9f},        // long
        {0.0f, 0.0f, 1e-40f, 1.0f, 0.5f, 0.5f},         // nearly vertical
        {0.0f, 0.0f, 1.0f, 1e-40f, 0.5f, 0.5f},         // nearly horizontal
        {0.0f, 0.0f, 1e-44f, 1e-44f, 1.0f, 0.0f},       // subnormal (as near as its size, r^-2 is 1e88: no float)
        {1e-30f, 1.0f, -1e-30f, -1.0f, 3.0f, 0.0f},     // nearly vertical, downward
    };
    for (const auto& c : cases) {
        const Segment s{c.x1, c.y1, c.x2, c.y2};
        const Block b = integrate(kSteel, c.xp, c.yp, s);
        for (const float v : {b.h11, b.h12, b.h21, b.h22, b.g11, b.g12, b.g22}) {
            EXPECT_TRUE(std::isfinite(v)) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
        }
        for (const float v : stress_kernels(kSteel, c.xp, c.yp, s)) {
            EXPECT_TRUE(std::isfinite(v)) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
        }
        float g11, g12, g22;
        elastostatics::singular_integrals(kSteel, c.x1, c.y1, c.x2, c.y2, g11, g12, g22);
        EXPECT_TRUE(std::isfinite(g11) && std::isfinite(g12) && std::isfinite(g22));
    }
}

}  // namespace
