#include "common/loop_signed_area.hpp"

namespace bem {

double loop_signed_area(const BoundaryLoops& loops, int b, const float* x, const float* y) {
    // The shoelace sum about the first point, which keeps the products small
    // for a polygon far from the origin.
    const int f = loops.first[b];
    const double x0 = x[f];
    const double y0 = y[f];
    double twice = 0.0;
    for (int j = f; j <= loops.last[b]; ++j) {
        const int e = loop_next(loops, b, j);
        twice += (x[j] - x0) * (y[e] - y0) - (x[e] - x0) * (y[j] - y0);
    }
    return twice / 2.0;
}

}  // namespace bem
