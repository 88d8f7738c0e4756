// Shoelace sum of a closed boundary.
#include "geometry/signed_area.hpp"

#include <cstddef>

namespace geometry {

double signed_area(std::span<const Point> boundary) {
    if (boundary.empty()) return 0.0;
    // About the first point, which keeps the products small for a boundary
    // far from the origin: the programs' single-precision coordinates of a
    // small part placed at (1e4, 1e4) still give its area to many digits.
    const Point o = boundary[0];
    double twice = 0.0;
    const std::size_t n = boundary.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = boundary[k], b = boundary[(k + 1) % n];
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return 0.5 * twice;
}

}  // namespace geometry
