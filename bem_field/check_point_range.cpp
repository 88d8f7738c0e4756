/*
 * Refuses evaluation points too far from the boundary's box, comparing offsets from the box's
 * centre with a multiple of its longer side. The first such point ends the scan with a message.
 */
#include <algorithm>
#include <cmath>

#include "bem_field/point_set.hpp"

namespace bem_field {

cli::Refusal check_point_range(double xmin, double ymin, double xmax, double ymax, const PointSet& points) {
    // Halving before adding keeps the sum finite when both ends are near the largest double.
    const double cx = 0.5 * xmin + 0.5 * xmax;
    const double cy = 0.5 * ymin + 0.5 * ymax;
    const double size = std::max(xmax - xmin, ymax - ymin);
    const double reach = kFarthestPoint * size;
    for (std::size_t p = 0; p < points.x.size(); ++p) {
        // Differences in halves: a point at -1e308 against a centre at 1e308.
        const double dx = std::fabs(0.5 * points.x[p] - 0.5 * cx);
        const double dy = std::fabs(0.5 * points.y[p] - 0.5 * cy);
        // Both sides are halved to match dx and dy, and taking the larger offset makes the limit a
        // square.
        if (std::max(dx, dy) > 0.5 * reach) {
            return cli::refuse(0,
                               "point %zu, (%.9g, %.9g), is farther from the boundary than %.0e times its size (%.9g);"
                               " the field is computed within that range",
                               p + 1, points.x[p], points.y[p], kFarthestPoint, size);
        }
    }
    return cli::accepted();
}

}  // namespace bem_field
