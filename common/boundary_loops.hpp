// The closed polygons of a boundary, as the diagnosis walks them: loop b
// holds the points first[b]..last[b] in input order, and its last element
// closes on first[b]. Points are passed as 1-based arrays (slot 0 unused).
#pragma once

#include "common/next_point.hpp"

namespace bem {

struct BoundaryLoops {
    int count;
    int first[kMaxBoundaries + 1];
    int last[kMaxBoundaries + 1];
};

// The end point of element j of loop b.
inline int loop_next(const BoundaryLoops& loops, int b, int j) { return j == loops.last[b] ? loops.first[b] : j + 1; }

// n points, num_boundaries as read (0 or 1: one loop) and its last-node table.
inline BoundaryLoops boundary_loops(int n, int num_boundaries, const LastNodeTable& last_node) {
    BoundaryLoops loops{};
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

}  // namespace bem
