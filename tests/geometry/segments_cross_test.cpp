// The crossing test that finds boundaries running through themselves.
#include "geometry/segments_cross.hpp"

#include <gtest/gtest.h>

namespace geometry {
namespace {

TEST(SegmentsCross, CrossingTouchingOverlappingAndApart) {
    struct Case {
        const char* what;
        Point a, b, c, d;
        bool cross;
    };
    // Touching counts as crossing, at an end or along a shared stretch. In "would cross if longer"
    // the lines x = y and x + y = 3 meet at (1.5, 1.5), past the ends of both segments.
    const Case cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
        {"an end on the other", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true},
        {"would cross if longer", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
        {"collinear overlap", {0, 0}, {3, 0}, {2, 0}, {5, 0}, true},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
        {"a shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(segments_cross(c.a, c.b, c.c, c.d), c.cross) << c.what;
        // The answer must depend neither on which segment comes first nor on the direction of a-b.
        EXPECT_EQ(segments_cross(c.c, c.d, c.b, c.a), c.cross) << c.what << ", swapped";
    }
}

}  // namespace
}  // namespace geometry
