// Whether the closed segments ab and cd share a point: a proper crossing, an
// end on the other segment, or an overlap of collinear segments.
#pragma once

#include "geometry/point.hpp"

namespace geometry {

bool segments_cross(Point a, Point b, Point c, Point d);

}  // namespace geometry
