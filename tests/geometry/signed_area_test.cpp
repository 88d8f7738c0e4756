// Signed area and orientation of closed boundaries.
#include "geometry/signed_area.hpp"

#include <gtest/gtest.h>

#include "geometry/boundary.hpp"
#include "geometry/is_anticlockwise.hpp"

namespace geometry {
namespace {

TEST(SignedArea, KnownPolygonsInBothSenses) {
    // The L-shape [0,2]^2 without [1,2]^2: area 3.
    const Boundary l_shape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_DOUBLE_EQ(signed_area(l_shape), 3.0);
    EXPECT_TRUE(is_anticlockwise(l_shape));
    const Boundary reversed(l_shape.rbegin(), l_shape.rend());
    EXPECT_DOUBLE_EQ(signed_area(reversed), -3.0);
    EXPECT_FALSE(is_anticlockwise(reversed));
    // A triangle away from the origin: base 4, height 3.
    EXPECT_DOUBLE_EQ(signed_area(Boundary{{10, 10}, {14, 10}, {12, 13}}), 6.0);
    EXPECT_FALSE(is_anticlockwise(Boundary{{0, 0}, {1, 1}, {2, 2}}));  // degenerate
    // A unit square at 1e8: products about the origin would be 1e16, whose
    // rounding (2 at that size) swamps the area; about a corner it is exact.
    EXPECT_EQ(signed_area(Boundary{{1e8, 1e8}, {1e8 + 1, 1e8}, {1e8 + 1, 1e8 + 1}, {1e8, 1e8 + 1}}), 1.0);
}

}  // namespace
}  // namespace geometry
