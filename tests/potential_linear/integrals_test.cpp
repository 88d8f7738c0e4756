/*
 * Checks the float integrals of a linear boundary element, seen from a field point, against other
 * ways to get them. Each placement of point and element goes through integrate(), which collects H
 * and G for both ends and their derivatives in the point's x and y. They are compared with the
 * same Gauss rule in double, with finite differences of that rule, with the constant element, with
 * the subtended angle and with the element reversed. Further tests cover the closed form for a
 * point on the element's first end, the effect of the flag and sizes near the limits of float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "potential_constant/element_integrals.hpp"
#include "potential_linear/element_integrals.hpp"
#include "potential_linear/singular_integrals.hpp"

namespace {

constexpr double kE = 2.718281828459045;

// The digit names the element's end; hx1 is the derivative of h1 with respect to the field point's
// x.
struct Results {
    float h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2, gy2;
};

// Narrows the arguments to float here, so that one table of doubles can feed both this routine and
// the double-precision rule. r starts without values: whatever a test reads from it must have been
// written by the routine. A flag of 1 asks for the derivatives too.
Results integrate(double xp, double yp, double x1, double y1, double x2, double y2, short flag = 1) {
    Results r;
    potential_linear::element_integrals(static_cast<float>(xp), static_cast<float>(yp), static_cast<float>(x1),
                                        static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), r.h1,
                                        r.h2, r.g1, r.g2, r.hx1, r.hy1, r.hx2, r.hy2, r.gx1, r.gy1, r.gx2, r.gy2, flag);
    return r;
}

// The same four-point rule, written out in double precision from the
// tabulated abscissae, as the oracle for the single-precision routine.
struct Exact {
    double h1, h2, g1, g2;
};

// The normal points to the right of the direction from end 1 to end 2. For the "beside" placement,
// (-1, 0) to (1, 0) gives half = 1 and the normal (0, -1); the point lies at y = 1, so r.n = 1 and
// both H values come out negative. The weights add up to 2, and the factor half turns that into
// the element's length. An element of zero length would divide by zero.
Exact gauss_in_double(double xp, double yp, double x1, double y1, double x2, double y2) {
    const double xi[4] = {0.8611363115940526, -0.8611363115940526, 0.3399810435848563, -0.3399810435848563};
    const double w[4] = {0.3478548451374538, 0.3478548451374538, 0.6521451548625461, 0.6521451548625461};
    const double half = std::hypot(x2 - x1, y2 - y1) / 2.0;
    const double nx = (y2 - y1) / (2.0 * half);
    const double ny = (x1 - x2) / (2.0 * half);
    Exact s{0, 0, 0, 0};
    for (int m = 0; m < 4; ++m) {
        // f1 is 1 at end 1 and falls to 0 at end 2, f2 the reverse. For xi = 0.861 they are about
        // 0.069 and 0.931.
        const double f1 = (1.0 - xi[m]) / 2.0;
        const double f2 = (1.0 + xi[m]) / 2.0;
        const double x = f1 * x1 + f2 * x2 - xp;
        const double y = f1 * y1 + f2 * y2 - yp;
        const double r2 = x * x + y * y;
        const double q = -(x * nx + y * ny) / r2;  // -(r.n)/r^2
        const double u = -0.5 * std::log(r2);      // ln(1/r)
        s.h1 += w[m] * half * q * f1;
        s.h2 += w[m] * half * q * f2;
        s.g1 += w[m] * half * u * f1;
        s.g2 += w[m] * half * u * f2;
    }
    return s;
}

struct Placement {
    const char* name;
    double xp, yp, x1, y1, x2, y2;
};

// Points beside, beyond, far from (r > 1, so G < 0) and close to an element.
constexpr Placement kPlacements[] = {
    {"beside", 0.3, 1.0, -1.0, 0.0, 1.0, 0.0},        {"behind", 0.5, -0.7, 2.0, 1.0, -1.0, 0.5},
    {"beyond its end", 3.0, 0.2, 0.0, 0.0, 1.5, 0.0}, {"far away", 12.0, -9.0, 0.5, 0.5, 1.0, 2.0},
    {"close", 0.25, 0.05, 0.0, 0.0, 1.0, 0.0},        {"short slanted", 0.1, 0.1, 0.3, 0.2, 0.35, 0.27},
};

// For a point on the element's first end the integrals are G1 = L/2 (3/2 - ln L) and G2 = L/2 (1/2
// - ln L). L = 1 removes the logarithm; L = e makes G2 negative, which tests its sign.
TEST(LinearSingularIntegrals, ClosedFormForLengthOneAndE) {
    struct Case {
        double x1, y1, x2, y2, g1, g2;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0, 0.0, 0.75, 0.25},                  // L = 1: G1 = 3/4, G2 = 1/4
        {2.0, 1.0, 2.6, 0.2, 0.75, 0.25},                  // L = 1, slanted (0.6, -0.8)
        {0.0, 0.0, kE, 0.0, kE / 4.0, -kE / 4.0},          // L = e: ln L = 1
        {1.0, -1.0, 1.0, -1.0 - kE, kE / 4.0, -kE / 4.0},  // L = e, downwards
    };
    for (const Case& c : cases) {
        // Values far from any expected result, so that an output left unwritten fails.
        float g1 = -99.0f;
        float g2 = -99.0f;
        potential_linear::singular_integrals(static_cast<float>(c.x1), static_cast<float>(c.y1),
                                             static_cast<float>(c.x2), static_cast<float>(c.y2), g1, g2);
        EXPECT_NEAR(g1, c.g1, 4e-7) << c.x2 << " " << c.y2;
        EXPECT_NEAR(g2, c.g2, 4e-7) << c.x2 << " " << c.y2;
    }
}

TEST(LinearElementIntegrals, AgreeWithTheRuleInDoublePrecision) {
    for (const Placement& p : kPlacements) {
        const Results r = integrate(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
        const Exact e = gauss_in_double(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
        // The allowance is absolute for small values and relative for large ones.
        EXPECT_NEAR(r.h1, e.h1, 2e-6 * (1 + std::fabs(e.h1))) << p.name;
        EXPECT_NEAR(r.h2, e.h2, 2e-6 * (1 + std::fabs(e.h2))) << p.name;
        EXPECT_NEAR(r.g1, e.g1, 2e-6 * (1 + std::fabs(e.g1))) << p.name;
        EXPECT_NEAR(r.g2, e.g2, 2e-6 * (1 + std::fabs(e.g2))) << p.name;
    }
    const Results far = integrate(12.0, -9.0, 0.5, 0.5, 1.0, 2.0);
    EXPECT_LT(far.g1, 0.0f);
    EXPECT_LT(far.g2, 0.0f);
}

// The derivatives against central differences of the double-precision rule
// with respect to the field point.
TEST(LinearElementIntegrals, DerivativesAreThoseOfTheCoefficients) {
    // In double this step leaves a rounding error of roughly 1e-11 in the quotient, far below the
    // tolerance. In float the difference would drown in rounding, which is why the double rule is
    // differenced.
    const double step = 1e-5;
    for (const Placement& p : kPlacements) {
        const Results r = integrate(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
        const Exact xa = gauss_in_double(p.xp + step, p.yp, p.x1, p.y1, p.x2, p.y2);
        const Exact xb = gauss_in_double(p.xp - step, p.yp, p.x1, p.y1, p.x2, p.y2);
        const Exact ya = gauss_in_double(p.xp, p.yp + step, p.x1, p.y1, p.x2, p.y2);
        const Exact yb = gauss_in_double(p.xp, p.yp - step, p.x1, p.y1, p.x2, p.y2);
        const struct {
            float got;
            double want;
        } pairs[] = {
            {r.hx1, (xa.h1 - xb.h1) / (2 * step)}, {r.hy1, (ya.h1 - yb.h1) / (2 * step)},
            {r.hx2, (xa.h2 - xb.h2) / (2 * step)}, {r.hy2, (ya.h2 - yb.h2) / (2 * step)},
            {r.gx1, (xa.g1 - xb.g1) / (2 * step)}, {r.gy1, (ya.g1 - yb.g1) / (2 * step)},
            {r.gx2, (xa.g2 - xb.g2) / (2 * step)}, {r.gy2, (ya.g2 - yb.g2) / (2 * step)},
        };
        int k = 0;
        for (const auto& pair : pairs) {
            EXPECT_NEAR(pair.got, pair.want, 1e-5 * (1 + std::fabs(pair.want))) << p.name << " result " << k;
            ++k;
        }
    }
}

// f1 + f2 = 1 at each Gauss point, so adding the two ends removes the weighting and leaves the
// integral over a constant element.
TEST(LinearElementIntegrals, EndsTogetherGiveTheConstantElement) {
    for (const Placement& p : kPlacements) {
        const Results r = integrate(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
        float h = 0, g = 0, dh_dx = 0, dh_dy = 0, dg_dx = 0, dg_dy = 0;
        potential_constant::element_integrals(
            static_cast<float>(p.xp), static_cast<float>(p.yp), static_cast<float>(p.x1), static_cast<float>(p.y1),
            static_cast<float>(p.x2), static_cast<float>(p.y2), 1, h, g, dh_dx, dh_dy, dg_dx, dg_dy);
        const double tolerance = 1e-6 * (1 + std::fabs(h) + std::fabs(g));
        EXPECT_NEAR(r.h1 + r.h2, h, tolerance) << p.name;
        EXPECT_NEAR(r.g1 + r.g2, g, tolerance) << p.name;
        EXPECT_NEAR(r.hx1 + r.hx2, dh_dx, 1e-5 * (1 + std::fabs(dh_dx))) << p.name;
        EXPECT_NEAR(r.hy1 + r.hy2, dh_dy, 1e-5 * (1 + std::fabs(dh_dy))) << p.name;
        EXPECT_NEAR(r.gx1 + r.gx2, dg_dx, 1e-5 * (1 + std::fabs(dg_dx))) << p.name;
        EXPECT_NEAR(r.gy1 + r.gy2, dg_dy, 1e-5 * (1 + std::fabs(dg_dy))) << p.name;
    }
}

// Far from the element, H1 + H2 is minus the angle the element subtends.
TEST(LinearElementIntegrals, FarAwayTheEndsSumToTheSubtendedAngle) {
    // Index 3 is the "far away" row, so the order of kPlacements matters here.
    const Placement p = kPlacements[3];
    const Results r = integrate(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
    const double ax = p.x1 - p.xp, ay = p.y1 - p.yp, bx = p.x2 - p.xp, by = p.y2 - p.yp;
    // Cross and dot product give the signed angle from end 1 to end 2. Here they are -22 and 231,
    // so the angle is about -0.095 and H1 + H2 about +0.095.
    const double angle = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    EXPECT_NEAR(r.h1 + r.h2, -angle, 1e-7);
}

// Swapping the ends turns the normal round, so H changes its sign as well as its end. G has no
// normal in it and just changes ends.
TEST(LinearElementIntegrals, ReversedElementExchangesItsEnds) {
    for (const Placement& p : kPlacements) {
        const Results a = integrate(p.xp, p.yp, p.x1, p.y1, p.x2, p.y2);
        const Results b = integrate(p.xp, p.yp, p.x2, p.y2, p.x1, p.y1);
        const auto near = [&](float x, float y) { return 1e-6 * (1 + std::fabs(x) + std::fabs(y)); };
        EXPECT_NEAR(b.g1, a.g2, near(a.g1, a.g2)) << p.name;
        EXPECT_NEAR(b.g2, a.g1, near(a.g1, a.g2)) << p.name;
        EXPECT_NEAR(b.h1, -a.h2, near(a.h1, a.h2)) << p.name;
        EXPECT_NEAR(b.h2, -a.h1, near(a.h1, a.h2)) << p.name;
        EXPECT_NEAR(b.gx1, a.gx2, near(a.gx1, a.gx2)) << p.name;
        EXPECT_NEAR(b.gy2, a.gy1, near(a.gy1, a.gy2)) << p.name;
        EXPECT_NEAR(b.hx1, -a.hx2, 1e-5 * (1 + std::fabs(a.hx2))) << p.name;
        EXPECT_NEAR(b.hy2, -a.hy1, 1e-5 * (1 + std::fabs(a.hy1))) << p.name;
    }
}

TEST(LinearElementIntegrals, EveryResultIsClearedAndDerivativesOnlyWhenAsked) {
    for (const short flag : {short{0}, short{-1}}) {
        Results r;
        float* all[] = {&r.h1, &r.h2, &r.g1, &r.g2, &r.hx1, &r.hy1, &r.hx2, &r.hy2, &r.gx1, &r.gy1, &r.gx2, &r.gy2};
        // Filled beforehand, and the routine called directly, because integrate() would start from
        // a fresh Results. A derivative that is skipped but not cleared would still hold 123.
        for (float* v : all) *v = 123.0f;
        potential_linear::element_integrals(0.3f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f, r.h1, r.h2, r.g1, r.g2, r.hx1, r.hy1,
                                            r.hx2, r.hy2, r.gx1, r.gy1, r.gx2, r.gy2, flag);
        // Entries 4 to 11 are the derivatives; 0 to 3 are the coefficients, which are wanted with
        // either flag.
        for (int k = 4; k < 12; ++k) EXPECT_EQ(*all[k], 0.0f) << "flag " << flag << " result " << k;
        const Results asked = integrate(0.3, 1.0, -1.0, 0.0, 1.0, 0.0, 1);
        // Exact equality: the flag must not alter the coefficients in the last bit.
        EXPECT_EQ(r.h1, asked.h1);
        EXPECT_EQ(r.g2, asked.g2);
        // Shows that the zeros above come from the flag and not from a placement whose derivative
        // vanishes.
        EXPECT_NE(asked.gy1, 0.0f);
    }
}

// Valid elements at the edges of single precision: very short, very long,
// nearly vertical or horizontal (a half-difference of 5e-41 beside one of
// 0.5), subnormal, with a point at a distance like the element's size. No
// ratio in the integrals of either potential program may overflow there.
TEST(ExtremeElements, IntegralsOfBothPotentialProgramsStayFinite) {
    // Plain squares fail at these sizes: 1e30 squared exceeds the largest float, about 3.4e38, and
    // 1e-30 squared underflows to zero. Unlike in Placement, the field point comes last.
    const struct {
        float x1, y1, x2, y2, xp, yp;
    } cases[] = {
        {0.0f, 0.0f, 1e-30f, 2e-30f, 1e-30f, -1e-30f},  // short
        {-1e30f, 0.0f, 1e30f, 1.0f, 0.0f, 5e29f},       // long
        {0.0f, 0.0f, 1e-40f, 1.0f, 0.5f, 0.5f},         // nearly vertical
        {0.0f, 0.0f, 1.0f, 1e-40f, 0.5f, 0.5f},         // nearly horizontal
        {0.0f, 0.0f, 1e-44f, 1e-44f, 1.0f, 0.0f},       // subnormal (as near as its size, r^-2 is 1e88: no float)
        {1e-30f, 1.0f, -1e-30f, -1.0f, 3.0f, 0.0f},     // nearly vertical, downward
    };
    for (const auto& c : cases) {
        // Widening to double and narrowing back inside integrate() returns the same floats,
        // subnormal ones included.
        const Results r = integrate(c.xp, c.yp, c.x1, c.y1, c.x2, c.y2);
        for (const float v : {r.h1, r.h2, r.g1, r.g2, r.hx1, r.hy1, r.hx2, r.hy2, r.gx1, r.gy1, r.gx2, r.gy2}) {
            EXPECT_TRUE(std::isfinite(v))
                << "pot_linear, element " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
        }
        float h, g, dh_dx, dh_dy, dg_dx, dg_dy;
        potential_constant::element_integrals(c.xp, c.yp, c.x1, c.y1, c.x2, c.y2, 1, h, g, dh_dx, dh_dy, dg_dx, dg_dy);
        for (const float v : {h, g, dh_dx, dh_dy, dg_dx, dg_dy}) {
            EXPECT_TRUE(std::isfinite(v)) << "pot_const, element " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
        }
        float g1, g2;
        potential_linear::singular_integrals(c.x1, c.y1, c.x2, c.y2, g1, g2);
        EXPECT_TRUE(std::isfinite(g1) && std::isfinite(g2));
    }
}

}  // namespace
