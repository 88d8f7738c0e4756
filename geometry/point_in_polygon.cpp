// Even-odd crossing count.
#include "geometry/point_in_polygon.hpp"

#include <cstddef>

namespace geometry {

bool point_in_polygon(Point p, std::span<const Point> polygon) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = polygon[k], b = polygon[(k + 1) % n];
        // Half-open in y, so that a vertex on the ray counts once.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > p.x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace geometry
