// A straight side cut into elements whose lengths grow geometrically. In: the
// ends a and b, the count and the ratio of each element to the one before it
// (from a). Out: the element end points from a on; b is not included.
#pragma once

#include <vector>

#include "geometry/point.hpp"

namespace geometry {

std::vector<Point> graded_side(Point a, Point b, int count, double ratio);

}  // namespace geometry
