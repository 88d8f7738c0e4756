/*
 * Appends n evenly spaced points, both ends included; a single point falls on the start.
 */
#include "bem_field/point_set.hpp"

namespace bem_field {

void line_points(double x1, double y1, double x2, double y2, int n, PointSet& points) {
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        points.x.push_back(x1 + t * (x2 - x1));
        points.y.push_back(y1 + t * (y2 - y1));
    }
}

}  // namespace bem_field
