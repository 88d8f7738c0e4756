#include "common/boundary_orientation.hpp"

#include "common/loop_signed_area.hpp"
#include "common/point_in_loop.hpp"

namespace bem {

BoundaryOrientation boundary_orientation(const BoundaryLoops& loops, const float* x, const float* y) {
    BoundaryOrientation o{};
    bool inside[kMaxBoundaries + 1][kMaxBoundaries + 1] = {};  // inside[b][c]: b lies inside c
    for (int b = 1; b <= loops.count; ++b) {
        o.area[b] = loop_signed_area(loops, b, x, y);
        // Loops that do not cross lie wholly inside or outside each other; the
        // mid-point of the first element stands for the whole loop.
        const int f = loops.first[b];
        const int e = loop_next(loops, b, f);
        const double mx = (static_cast<double>(x[f]) + x[e]) / 2.0;
        const double my = (static_cast<double>(y[f]) + y[e]) / 2.0;
        for (int c = 1; c <= loops.count; ++c) {
            if (c != b && point_in_loop(loops, c, x, y, mx, my)) {
                inside[b][c] = true;
                ++o.depth[b];
            }
        }
    }
    o.exterior = true;
    for (int b = 1; b <= loops.count; ++b) {
        for (int c = 1; c <= loops.count; ++c) {
            if (inside[b][c] && (o.container[b] == 0 || o.depth[c] > o.depth[o.container[b]])) o.container[b] = c;
        }
        if (o.depth[b] > 0 || !(o.area[b] < 0.0)) o.exterior = false;
    }
    return o;
}

}  // namespace bem
