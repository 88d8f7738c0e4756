// Small problems built in memory for the stage tests.
#pragma once

#include <functional>

#include "potential_constant/workspace.hpp"

namespace pc_test {

using namespace potential_constant;

// The driver's arrays, static in the programs; one set per test.
using Arrays = Workspace;

// The square [0, side]^2 traversed anticlockwise from the origin with
// per_side elements on each side.
inline void make_square(Arrays& a, int per_side, float side) {
    const int n = 4 * per_side;
    a.counts.num_elements = static_cast<short>(n);
    const float h = side / static_cast<float>(per_side);
    for (int k = 0; k < per_side; ++k) {
        const float t = h * static_cast<float>(k);
        a.point_x[1 + k] = t, a.point_y[1 + k] = 0.0f;
        a.point_x[1 + per_side + k] = side, a.point_y[1 + per_side + k] = t;
        a.point_x[1 + 2 * per_side + k] = side - t, a.point_y[1 + 2 * per_side + k] = side;
        a.point_x[1 + 3 * per_side + k] = 0.0f, a.point_y[1 + 3 * per_side + k] = side - t;
    }
}

}  // namespace pc_test
