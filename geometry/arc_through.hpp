// The circular arc from a through m to b. In: three points. Out: its centre,
// radius and start and end angles (radians; end < start where the arc runs
// clockwise), or false when the points are on one line (or two coincide).
#pragma once

#include "geometry/point.hpp"

namespace geometry {

struct Arc {
    Point centre;
    double radius = 0.0;
    double start_angle = 0.0;
    double end_angle = 0.0;
};

bool arc_through(Point a, Point m, Point b, Arc& arc);

}  // namespace geometry
