// End point of element j on a boundary made of one or several closed
// polygons numbered in one sequence.
#pragma once

#include "common/real_types.hpp"

namespace bem {

inline constexpr int kMaxBoundaries = 5;

// last_node[b]: number of the last point of boundary b (b = 1..5).
using LastNodeTable = CodeVector<kMaxBoundaries>;

// One boundary (count 0 or 1): j + 1, where slot N + 1 holds the copy of
// point 1. Several: the last element of each boundary closes on the first
// point of that boundary; the first matching entry wins.
inline int next_point(int j, int num_boundaries, const LastNodeTable& last_node) {
    if (num_boundaries <= 1) return j + 1;
    if (j == last_node[1]) return 1;
    for (int b = 2; b <= num_boundaries; ++b) {
        if (j == last_node[b]) return last_node[b - 1] + 1;
    }
    return j + 1;
}

}  // namespace bem
