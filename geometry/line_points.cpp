// Equal elements along a straight side.
#include "geometry/line_points.hpp"

namespace geometry {

std::vector<Point> line_points(Point a, Point b, int count) {
    std::vector<Point> out;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
    return out;
}

}  // namespace geometry
