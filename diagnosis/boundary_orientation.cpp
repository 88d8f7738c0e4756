#include "diagnosis/boundary_orientation.hpp"

#include "geometry/point_in_polygon.hpp"
#include "geometry/signed_area.hpp"

namespace diagnosis {

BoundaryOrientation boundary_orientation(const BoundaryLoops& loops) {
    BoundaryOrientation o{};
    bool inside[bem::kMaxBoundaries + 1][bem::kMaxBoundaries + 1] = {};  // inside[b][c]: b lies inside c
    for (int b = 1; b <= loops.count; ++b) {
        o.area[b] = geometry::signed_area(loop_points(loops, b));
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
