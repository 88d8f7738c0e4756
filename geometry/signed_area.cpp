// Shoelace sum of a closed boundary.
#include "geometry/signed_area.hpp"

#include <cstddef>

namespace geometry {

double signed_area(const Boundary& boundary) {
    double twice = 0.0;
    const std::size_t n = boundary.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = boundary[k], b = boundary[(k + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5 * twice;
}

}  // namespace geometry
