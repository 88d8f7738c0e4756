// A straight side cut into equal elements. In: its ends a and b and the
// element count. Out: the element end points from a on; b itself is not
// included, so that sides chain into a closed boundary.
#pragma once

#include <vector>

#include "geometry/point.hpp"

namespace geometry {

std::vector<Point> line_points(Point a, Point b, int count);

}  // namespace geometry
