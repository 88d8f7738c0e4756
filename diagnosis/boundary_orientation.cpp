#include "diagnosis/boundary_orientation.hpp"

#include <cmath>

#include "geometry/point_in_polygon.hpp"
#include "geometry/signed_area.hpp"

namespace diagnosis {

BoundaryOrientation boundary_orientation(const BoundaryLoops& loops) {
    BoundaryOrientation o{};
    bool inside[bem::kMaxBoundaries + 1][bem::kMaxBoundaries + 1] = {};  // inside[b][c]: b lies inside c
    for (int b = 1; b <= loops.count; ++b) {
        o.area[b] = geometry::signed_area(loop_points(loops, b));
        // Points on one line (to the rounding of single-precision input)
        // enclose nothing: no orientation, no inside.
        double perimeter = 0.0;
        for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
            const geometry::Point p = loops.point[j], q = loops.point[loop_next(loops, b, j)];
            perimeter += std::hypot(q.x - p.x, q.y - p.y);
        }
        if (std::fabs(o.area[b]) <= kNoArea * perimeter * perimeter) o.area[b] = 0.0;
        // Loops that do not cross lie wholly inside or outside each other; the
        // mid-point of the first element stands for the whole loop.
        const int f = loops.first[b];
        const int e = loop_next(loops, b, f);
        const geometry::Point mid{(loops.point[f].x + loops.point[e].x) / 2.0,
                                  (loops.point[f].y + loops.point[e].y) / 2.0};
        for (int c = 1; c <= loops.count; ++c) {
            if (c != b && geometry::point_in_polygon(mid, loop_points(loops, c))) {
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

}  // namespace diagnosis
