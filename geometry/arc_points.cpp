// Equal chords of a circular arc.
#include "geometry/arc_points.hpp"

#include <cmath>

namespace geometry {

std::vector<Point> arc_points(Point c, double r, double a0, double a1, int count) {
    std::vector<Point> out;
    for (int i = 0; i < count; ++i) {
        const double a = a0 + (a1 - a0) * i / count;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

}  // namespace geometry
