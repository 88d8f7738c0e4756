// Elements of closed boundaries: normals and the corners that the error
// measures and the grading rules tell apart.
#include "geometry/elements_of.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "geometry/arc_points.hpp"
#include "geometry/subdivided_polygon.hpp"

namespace geometry {
namespace {

TEST(Geometry, CornersAreTheSharpTurnsOnly) {
    const auto square = elements_of({subdivided_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {2, 2, 2, 2})});
    ASSERT_EQ(square.size(), 8u);
    for (const Element& e : square) EXPECT_EQ(e.end_is_corner, e.index % 2 == 1) << e.index;
    EXPECT_DOUBLE_EQ(square[2].normal.x, 1.0);  // right side, outward
    const auto octagon = elements_of({arc_points({0, 0}, 1.0, 0.0, 2.0 * std::numbers::pi, 8)});
    for (const Element& e : octagon) EXPECT_FALSE(e.start_is_corner);
}

TEST(Geometry, ElementsAreNumberedBoundaryAfterBoundary) {
    // A hole listed clockwise: its normals point into the hole, out of the region.
    const auto e = elements_of({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 3}, {3, 3}}});
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[4].boundary, 1);
    EXPECT_EQ(e[4].index, 0);
    EXPECT_DOUBLE_EQ(e[4].normal.x, 1.0);  // (1,1)->(1,3): normal (dy, -dx)/len = (1, 0), into the hole
    EXPECT_DOUBLE_EQ(e[6].end.x, 1.0);     // the hole's last element closes on its first point
    EXPECT_DOUBLE_EQ(e[6].end.y, 1.0);
    EXPECT_DOUBLE_EQ(e[5].length, 2.0);
    EXPECT_DOUBLE_EQ(e[5].mid.x, 2.0);
}

}  // namespace
}  // namespace geometry
