// Sides, arcs and circles as element end points, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "geometry/arc_points.hpp"
#include "geometry/arc_through.hpp"
#include "geometry/circle_points.hpp"
#include "geometry/graded_parameters.hpp"
#include "geometry/graded_side.hpp"
#include "geometry/line_points.hpp"

namespace geometry {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Sides, EqualAndGradedElementsLeaveTheFarEndOut) {
    const auto line = line_points({1, 2}, {5, 2}, 4);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_DOUBLE_EQ(line[3].x, 4.0);
    // Ratio 2 over three elements: lengths 1, 2, 4 of 7.
    const auto graded = graded_side({0, 0}, {0, 7}, 3, 2.0);
    ASSERT_EQ(graded.size(), 3u);
    EXPECT_DOUBLE_EQ(graded[1].y, 1.0);
    EXPECT_DOUBLE_EQ(graded[2].y, 3.0);
}

// Lengths 1, 2, 4 of 7 from the graded end; towards both ends 1, 2, 2, 1 of 6
// (four elements) and 1, 2, 4, 2, 1 of 10 (five).
TEST(Sides, GradedParametersTowardsOneOrBothEnds) {
    const auto expect = [](const std::vector<double>& t, const std::vector<double>& want) {
        ASSERT_EQ(t.size(), want.size());
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], want[i], 1e-15) << i;
    };
    expect(graded_parameters(3, 2.0, true, false), {0.0, 1.0 / 7, 3.0 / 7, 1.0});
    expect(graded_parameters(3, 2.0, false, true), {0.0, 4.0 / 7, 6.0 / 7, 1.0});
    expect(graded_parameters(4, 2.0, true, true), {0.0, 1.0 / 6, 3.0 / 6, 5.0 / 6, 1.0});
    expect(graded_parameters(5, 2.0, true, true), {0.0, 0.1, 0.3, 0.7, 0.9, 1.0});
    expect(graded_parameters(2, 3.0, false, false), {0.0, 0.5, 1.0});
}

TEST(Arcs, CirclesAndArcsRunTheWayAsked) {
    const auto quarter = arc_points({1, 1}, 2.0, 0.0, kPi / 2, 2);
    ASSERT_EQ(quarter.size(), 2u);
    EXPECT_NEAR(quarter[1].x, 1.0 + std::sqrt(2.0), 1e-15);
    const auto ccw = circle_points({0, 0}, 1.0, 4, false), cw = circle_points({0, 0}, 1.0, 4, true);
    EXPECT_NEAR(ccw[1].y, 1.0, 1e-15);
    EXPECT_NEAR(cw[1].y, -1.0, 1e-15);
}

// The unit circle about (1, 2) through three of its points, both senses and
// a sweep of more than half a turn.
TEST(Arcs, ArcThroughThreePoints) {
    struct Case {
        Point a, m, b;
        double start, end;
    };
    const Case cases[] = {
        {{2, 2}, {1, 3}, {0, 2}, 0.0, kPi},         // anticlockwise over the top
        {{2, 2}, {1, 1}, {0, 2}, 0.0, -kPi},        // clockwise under the bottom
        {{2, 2}, {0, 2}, {1, 1}, 0.0, 1.5 * kPi},   // three quarters anticlockwise
        {{1, 3}, {2, 2}, {0, 2}, 0.5 * kPi, -kPi},  // three quarters clockwise
    };
    for (const Case& c : cases) {
        Arc arc;
        ASSERT_TRUE(arc_through(c.a, c.m, c.b, arc));
        EXPECT_NEAR(arc.centre.x, 1.0, 1e-12);
        EXPECT_NEAR(arc.centre.y, 2.0, 1e-12);
        EXPECT_NEAR(arc.radius, 1.0, 1e-12);
        EXPECT_NEAR(arc.start_angle, c.start, 1e-12);
        EXPECT_NEAR(arc.end_angle, c.end, 1e-12);
    }
    Arc arc;
    EXPECT_FALSE(arc_through({0, 0}, {1, 1}, {2, 2}, arc));
    EXPECT_FALSE(arc_through({0, 0}, {0, 0}, {2, 2}, arc));
}

}  // namespace
}  // namespace geometry
