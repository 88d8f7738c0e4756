// Whether the closed segments ab and cd share a point: a proper crossing, an
// end on the other segment, or an overlap of collinear segments. When at is
// given it receives one such point: the crossing, or the end that touches.
#pragma once

#include "geometry/point.hpp"

namespace geometry {

bool segments_cross(Point a, Point b, Point c, Point d, Point* at = nullptr);

}  // namespace geometry
