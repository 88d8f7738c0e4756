// The orientation of a closed boundary: true when it runs anticlockwise
// (the region it encloses on its left), false when clockwise or degenerate.
#pragma once

#include <span>

#include "geometry/point.hpp"

namespace geometry {

bool is_anticlockwise(std::span<const Point> boundary);

}  // namespace geometry
