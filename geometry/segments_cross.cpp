// Segment intersection from the signs of four cross products.
#include "geometry/segments_cross.hpp"

#include <algorithm>

namespace geometry {
namespace {

// Twice the signed area of the triangle pqr.
double turn(Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

// r lies within the bounding box of pq (used once r is known to be on the line pq).
bool within(Point p, Point q, Point r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
}

bool found(Point where, Point* at) {
    if (at != nullptr) *at = where;
    return true;
}

}  // namespace

bool segments_cross(Point a, Point b, Point c, Point d, Point* at) {
    // Segments whose boxes are apart cannot meet: most pairs of a boundary end here.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y)) {
        return false;
    }
    const double d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        const double t = d1 / (d1 - d2);
        return found({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, at);
    }
    if (d1 == 0 && within(c, d, a)) return found(a, at);
    if (d2 == 0 && within(c, d, b)) return found(b, at);
    if (d3 == 0 && within(a, b, c)) return found(c, at);
    if (d4 == 0 && within(a, b, d)) return found(d, at);
    return false;
}

}  // namespace geometry
