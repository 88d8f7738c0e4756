/*
 * Takes the box around the elements' first end points, widened for an exterior region. The
 * boundary must have at least one element, since the extremes are dereferenced unchecked.
 */
#include <algorithm>

#include "bem_field/grid_spec.hpp"

namespace bem_field {

GridSpec region_box(const SolvedBoundary& b, int nx, int ny) {
    GridSpec g;
    g.nx = nx;
    g.ny = ny;
    g.xmin = *std::min_element(b.x1.begin(), b.x1.end());
    g.xmax = *std::max_element(b.x1.begin(), b.x1.end());
    g.ymin = *std::min_element(b.y1.begin(), b.y1.end());
    g.ymax = *std::max_element(b.y1.begin(), b.y1.end());
    if (b.exterior) {
        // The sizes are taken before the edges move: 0..4 becomes -2..6.
        const double hx = g.xmax - g.xmin;
        const double hy = g.ymax - g.ymin;
        g.xmin -= 0.5 * hx;
        g.xmax += 0.5 * hx;
        g.ymin -= 0.5 * hy;
        g.ymax += 0.5 * hy;
    }
    return g;
}

}  // namespace bem_field
