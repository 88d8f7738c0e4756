// One closed boundary: its element end points in traversal order. The last
// element runs from the last point back to the first.
#pragma once

#include <vector>

#include "geometry/point.hpp"

namespace geometry {

using Boundary = std::vector<Point>;

}  // namespace geometry
