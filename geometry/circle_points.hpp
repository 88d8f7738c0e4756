// A whole circle as a closed boundary of equal chords, starting at angle 0.
// In: centre, radius, chord count, and the sense of travel. Out: the boundary.
#pragma once

#include "geometry/boundary.hpp"

namespace geometry {

Boundary circle_points(Point c, double r, int count, bool clockwise);

}  // namespace geometry
