#include "common/point_in_loop.hpp"

namespace bem {

bool point_in_loop(const BoundaryLoops& loops, int b, const float* x, const float* y, double px, double py) {
    bool inside = false;
    for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
        const int e = loop_next(loops, b, j);
        const double xj = x[j], yj = y[j], xe = x[e], ye = y[e];
        // Edges that straddle the horizontal line through the point, half-open
        // so that a vertex on the line counts once.
        if ((yj > py) != (ye > py)) {
            const double cross_x = xj + (py - yj) * (xe - xj) / (ye - yj);
            if (cross_x > px) inside = !inside;
        }
    }
    return inside;
}

}  // namespace bem
