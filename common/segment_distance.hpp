// The distance from (px, py) to the segment from (ax, ay) to (bx, by).
#pragma once

#include <cmath>

namespace bem {

inline double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / squared : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace bem
