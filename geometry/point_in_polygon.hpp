// Whether a point lies inside a closed polygon (either orientation), by the
// even-odd count of crossings of a ray to the right. A point on the polygon
// itself may come out either way; callers that care keep a margin.
#pragma once

#include <span>

#include "geometry/point.hpp"

namespace geometry {

bool point_in_polygon(Point p, std::span<const Point> polygon);

}  // namespace geometry
