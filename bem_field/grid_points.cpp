/*
 * Appends nx by ny points row by row, x fastest, edges included; both counts must be at least 2,
 * or the division is by zero.
 */
#include "bem_field/point_set.hpp"

namespace bem_field {

void grid_points(double xmin, double ymin, double xmax, double ymax, int nx, int ny, PointSet& points) {
    for (int j = 0; j < ny; ++j) {
        const double y = ymin + (ymax - ymin) * j / (ny - 1);
        for (int i = 0; i < nx; ++i) {
            points.x.push_back(xmin + (xmax - xmin) * i / (nx - 1));
            points.y.push_back(y);
        }
    }
}

}  // namespace bem_field
