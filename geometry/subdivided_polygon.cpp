// A polygon of equal elements on each side.
#include "geometry/subdivided_polygon.hpp"

#include <cstddef>

#include "geometry/line_points.hpp"

namespace geometry {

Boundary subdivided_polygon(const std::vector<Point>& corners, const std::vector<int>& per_side) {
    Boundary out;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const std::vector<Point> side = line_points(corners[k], corners[(k + 1) % corners.size()], per_side[k]);
        out.insert(out.end(), side.begin(), side.end());
    }
    return out;
}

}  // namespace geometry
