// A whole circle of equal chords.
#include "geometry/circle_points.hpp"

#include <numbers>

#include "geometry/arc_points.hpp"

namespace geometry {

Boundary circle_points(Point c, double r, int count, bool clockwise) {
    const double turn = 2.0 * std::numbers::pi;
    return arc_points(c, r, 0.0, clockwise ? -turn : turn, count);
}

}  // namespace geometry
