// The circle through three points, and the sense that passes the middle one.
#include "geometry/arc_through.hpp"

#include <cmath>
#include <numbers>

namespace geometry {

bool arc_through(Point a, Point m, Point b, Arc& arc) {
    // Centre from the two perpendicular bisectors, relative to a.
    const double bx = m.x - a.x, by = m.y - a.y, cx = b.x - a.x, cy = b.y - a.y;
    const double d = 2.0 * (bx * cy - by * cx);
    const double scale = (bx * bx + by * by) * (cx * cx + cy * cy);
    if (!(std::fabs(d) * std::fabs(d) > 1e-24 * scale)) return false;
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
    arc.centre = {a.x + ux, a.y + uy};
    arc.radius = std::hypot(ux, uy);
    const double turn = 2.0 * std::numbers::pi;
    const double t0 = std::atan2(a.y - arc.centre.y, a.x - arc.centre.x);
    // Anticlockwise sweeps from a to m and to b, in [0, 2 pi).
    const double to_m = std::fmod(std::atan2(m.y - arc.centre.y, m.x - arc.centre.x) - t0 + 2.0 * turn, turn);
    const double to_b = std::fmod(std::atan2(b.y - arc.centre.y, b.x - arc.centre.x) - t0 + 2.0 * turn, turn);
    arc.start_angle = t0;
    arc.end_angle = to_m < to_b ? t0 + to_b : t0 - (turn - to_b);
    return true;
}

}  // namespace geometry
