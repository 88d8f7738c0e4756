// Geometrically graded elements along a straight side.
#include "geometry/graded_side.hpp"

#include <cmath>

namespace geometry {

std::vector<Point> graded_side(Point a, Point b, int count, double ratio) {
    double total = 0.0;
    for (int i = 0; i < count; ++i) total += std::pow(ratio, i);
    std::vector<Point> out;
    double s = 0.0;
    for (int i = 0; i < count; ++i) {
        // The share is taken before the element's own length is added: ratio 2 and count 3 give
        // lengths 1, 2, 4 and points at 0, 1/7, 3/7.
        const double t = s / total;
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        s += std::pow(ratio, i);
    }
    return out;
}

}  // namespace geometry
