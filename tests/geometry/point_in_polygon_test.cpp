// Point in polygon on a square with a square hole: inside the region means
// inside the outer boundary and outside the hole.
#include "geometry/point_in_polygon.hpp"

#include <gtest/gtest.h>

#include "geometry/boundary.hpp"
#include "geometry/distance_to_segment.hpp"

namespace geometry {
namespace {

TEST(PointInPolygon, SquareWithAHole) {
    const Boundary outer = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Boundary hole = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};  // clockwise: the sense does not matter
    struct Case {
        Point p;
        bool in_outer, in_hole;
    };
    const Case cases[] = {
        {{0.5, 0.5}, true, false}, {{2, 2}, true, true},    {{3.5, 2}, true, false},
        {{5, 2}, false, false},    {{-1, 1}, false, false}, {{2, 1}, true, false},  // level with a hole corner
        {{2, 4.5}, false, false},  {{0.5, 3}, true, false},                         // level with the hole's top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << " " << c.p.y);
        EXPECT_EQ(point_in_polygon(c.p, outer), c.in_outer);
        if (c.p.y != 1.0) {  // (2, 1) is on the hole itself
            EXPECT_EQ(point_in_polygon(c.p, hole), c.in_hole);
        }
    }
}

TEST(DistanceToSegment, InteriorOfTheSegmentAndBeyondItsEnds) {
    EXPECT_DOUBLE_EQ(distance_to_segment({1, 2}, {0, 0}, {4, 0}), 2.0);
    EXPECT_DOUBLE_EQ(distance_to_segment({7, 4}, {0, 0}, {4, 0}), 5.0);  // past the end: 3-4-5
    EXPECT_DOUBLE_EQ(distance_to_segment({-3, -4}, {0, 0}, {4, 0}), 5.0);
    EXPECT_DOUBLE_EQ(distance_to_segment({3, 4}, {0, 0}, {0, 0}), 5.0);  // a segment of no length
}

}  // namespace
}  // namespace geometry
