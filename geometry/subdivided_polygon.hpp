// A closed polygon cut into equal elements side by side. In: the corners and
// the element count of each side (side k from corner k to corner k + 1, the
// last back to corner 0). Out: the boundary.
#pragma once

#include <vector>

#include "geometry/boundary.hpp"

namespace geometry {

Boundary subdivided_polygon(const std::vector<Point>& corners, const std::vector<int>& per_side);

}  // namespace geometry
