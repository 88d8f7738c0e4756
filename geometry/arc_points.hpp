// A circular arc cut into equal chords. In: the centre c, the radius r and
// the angles a0 to a1 (radians; a1 < a0 runs clockwise), the chord count.
// Out: the chord end points from a0 on; the point at a1 is not included.
#pragma once

#include <vector>

#include "geometry/point.hpp"

namespace geometry {

std::vector<Point> arc_points(Point c, double r, double a0, double a1, int count);

}  // namespace geometry
