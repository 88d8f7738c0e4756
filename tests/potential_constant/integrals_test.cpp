#include <gtest/gtest.h>

#include <cmath>

#include "potential_constant/element_integrals.hpp"
#include "potential_constant/singular_integrals.hpp"

namespace {

using potential_constant::element_integrals;
using potential_constant::singular_integrals;

struct Coefficients {
    float h, g, dh_dx, dh_dy, dg_dx, dg_dy;
};

Coefficients integrate(float xp, float yp, float x1, float y1, float x2, float y2, short flag) {
    Coefficients c{9, 9, 9, 9, 9, 9};  // every output must be overwritten
    element_integrals(xp, yp, x1, y1, x2, y2, flag, c.h, c.g, c.dh_dx, c.dh_dy, c.dg_dx, c.dg_dy);
    return c;
}

// Exact integrals over the unit element from (0, 0) to (1, 0), whose normal
// is (0, -1), seen from (xp, yp) with yp > 0.
Coefficients exact_unit_element(double xp, double yp) {
    const double a = 1.0 - xp;
    const double b = -xp;
    auto f = [yp](double t) { return t * std::log(t * t + yp * yp) - 2.0 * t + 2.0 * yp * std::atan(t / yp); };
    const double angle = std::atan(a / yp) - std::atan(b / yp);
    Coefficients c{};
    c.g = static_cast<float>(-0.5 * (f(a) - f(b)));
    c.h = static_cast<float>(-angle);
    c.dg_dx = static_cast<float>(0.5 * (std::log(a * a + yp * yp) - std::log(b * b + yp * yp)));
    c.dg_dy = static_cast<float>(-angle);
    c.dh_dx = static_cast<float>(yp / (a * a + yp * yp) - yp / (b * b + yp * yp));
    c.dh_dy = static_cast<float>(a / (a * a + yp * yp) - b / (b * b + yp * yp));
    return c;
}

TEST(ConstantElementIntegrals, WorkedCaseOfTheUnitElement) {
    const Coefficients c = integrate(0.5f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1);
    const float angle = static_cast<float>(-2.0 * std::atan(0.5));  // -0.9273
    EXPECT_NEAR(c.h, angle, 2e-5f);
    EXPECT_NEAR(c.g, -0.0389f, 1e-4f);
    EXPECT_NEAR(c.dg_dx, 0.0f, 1e-7f);  // the Gauss points lie symmetrically about the foot
    EXPECT_NEAR(c.dg_dy, angle, 2e-5f);
    EXPECT_NEAR(c.dh_dx, 0.0f, 1e-6f);
    EXPECT_NEAR(c.dh_dy, 0.8f, 1e-3f);  // 2 * 0.5 / 1.25
}

TEST(ConstantElementIntegrals, AgreeWithClosedFormsAwayFromTheElement) {
    // The rule loses accuracy as the point nears the element; these points
    // keep the quadrature error below the tolerance.
    const struct {
        float xp, yp, tolerance;
    } points[] = {{0.3f, 0.8f, 2e-3f}, {1.7f, 0.6f, 2e-3f}, {-0.4f, 1.5f, 1e-4f}, {0.5f, 4.0f, 1e-5f}};
    for (const auto& p : points) {
        const Coefficients c = integrate(p.xp, p.yp, 0.0f, 0.0f, 1.0f, 0.0f, 1);
        const Coefficients e = exact_unit_element(p.xp, p.yp);
        EXPECT_NEAR(c.h, e.h, p.tolerance) << p.xp << ", " << p.yp;
        EXPECT_NEAR(c.g, e.g, p.tolerance) << p.xp << ", " << p.yp;
        EXPECT_NEAR(c.dg_dx, e.dg_dx, p.tolerance) << p.xp << ", " << p.yp;
        EXPECT_NEAR(c.dg_dy, e.dg_dy, p.tolerance) << p.xp << ", " << p.yp;
        EXPECT_NEAR(c.dh_dx, e.dh_dx, 4 * p.tolerance) << p.xp << ", " << p.yp;
        EXPECT_NEAR(c.dh_dy, e.dh_dy, 4 * p.tolerance) << p.xp << ", " << p.yp;
    }
}

TEST(ConstantElementIntegrals, ReversingTheElementNegatesHAndKeepsG) {
    // A tilted element, seen from a point on its left and then its right.
    for (float side : {1.0f, -1.0f}) {
        const float xp = 0.9f - 0.6f * side, yp = 1.1f + 0.8f * side;
        const Coefficients forward = integrate(xp, yp, 0.2f, 0.5f, 1.6f, 1.55f, 1);
        const Coefficients backward = integrate(xp, yp, 1.6f, 1.55f, 0.2f, 0.5f, 1);
        EXPECT_NEAR(forward.h, -backward.h, 1e-6f);
        EXPECT_NEAR(forward.g, backward.g, 1e-6f);
        EXPECT_NEAR(forward.dh_dx, -backward.dh_dx, 1e-5f);
        EXPECT_NEAR(forward.dh_dy, -backward.dh_dy, 1e-5f);
        EXPECT_NEAR(forward.dg_dx, backward.dg_dx, 1e-6f);
        EXPECT_NEAR(forward.dg_dy, backward.dg_dy, 1e-6f);
        // A point on the left of the element's direction sees it with a
        // positive angle: H = -angle < 0 with the normal to the right.
        EXPECT_EQ(forward.h<0.0f, side> 0.0f);
    }
}

TEST(ConstantElementIntegrals, DerivativesAreExactlyZeroWithoutTheFlag) {
    for (const short flag : {short{0}, short{-1}}) {
        const Coefficients c = integrate(0.5f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, flag);
        EXPECT_EQ(c.dh_dx, 0.0f);
        EXPECT_EQ(c.dh_dy, 0.0f);
        EXPECT_EQ(c.dg_dx, 0.0f);
        EXPECT_EQ(c.dg_dy, 0.0f);
        EXPECT_NEAR(c.h, -0.9273f, 1e-4f);
    }
}

TEST(ConstantElementIntegrals, SingularTermIsTheExactIntegralFromTheMidPoint) {
    float g = 0.0f;
    singular_integrals(0.0f, 0.0f, 2.0f, 0.0f, g);  // half-length 1: 2 (1 - 0)
    EXPECT_FLOAT_EQ(g, 2.0f);
    const float e = static_cast<float>(std::exp(1.0));
    singular_integrals(0.0f, 0.0f, 2.0f * e, 0.0f, g);  // half-length e: (1 - 1) 2e
    EXPECT_NEAR(g, 0.0f, 1e-6f);
    singular_integrals(1.0f, 1.0f, 1.0f + 0.6f, 1.0f - 0.8f, g);  // length 1, half-length 0.5
    EXPECT_NEAR(g, static_cast<float>(1.0 + std::log(2.0)), 1e-6f);
}

}  // namespace
