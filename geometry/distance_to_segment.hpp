// The distance from a point to the closed segment ab.
#pragma once

#include "geometry/point.hpp"

namespace geometry {

double distance_to_segment(Point p, Point a, Point b);

}  // namespace geometry
