// The area a closed boundary encloses, positive when it runs anticlockwise
// and negative when clockwise (the shoelace sum over its elements).
#pragma once

#include <span>

#include "geometry/point.hpp"

namespace geometry {

double signed_area(std::span<const Point> boundary);

}  // namespace geometry
