// The closed polygons of a boundary, as the diagnosis walks them: loop b
// holds the points first[b]..last[b] in input order, and its last element
// closes on first[b]. The points are the programs' single-precision end
// points held exactly in double, 1-based like the programs' arrays (slot 0
// unused), so that loop_points hands geometry/ one polygon without a copy.
#pragma once

#include <cstddef>
#include <span>

#include "common/next_point.hpp"
#include "geometry/point.hpp"

namespace diagnosis {

// The largest element count of the four programs.
inline constexpr int kMaxLoopPoints = 100;

struct BoundaryLoops {
    int count;
    int first[bem::kMaxBoundaries + 1];
    int last[bem::kMaxBoundaries + 1];
    geometry::Point point[kMaxLoopPoints + 1];
};

// The end point of element j of loop b.
inline int loop_next(const BoundaryLoops& loops, int b, int j) { return j == loops.last[b] ? loops.first[b] : j + 1; }

// The polygon of loop b.
inline std::span<const geometry::Point> loop_points(const BoundaryLoops& loops, int b) {
    return {loops.point + loops.first[b], static_cast<std::size_t>(loops.last[b] - loops.first[b] + 1)};
}

// n points x[1..n], y[1..n], num_boundaries as read (0 or 1: one loop) and
// its last-node table.
inline BoundaryLoops boundary_loops(int n, int num_boundaries, const bem::LastNodeTable& last_node, const float* x,
                                    const float* y) {
    BoundaryLoops loops{};
    for (int j = 1; j <= n && j <= kMaxLoopPoints; ++j) loops.point[j] = {x[j], y[j]};
    if (num_boundaries <= 1) {
        loops.count = 1;
        loops.first[1] = 1;
        loops.last[1] = n;
        return loops;
    }
    loops.count = num_boundaries;
    for (int b = 1; b <= num_boundaries; ++b) {
        loops.first[b] = b == 1 ? 1 : last_node[b - 1] + 1;
        loops.last[b] = last_node[b];
    }
    return loops;
}

}  // namespace diagnosis
