/*
 * Closes the polygon by one copied node; with N = 80 it fills slot 81, the last of a PointVector.
 */
#include "potential_linear/place_nodes.hpp"

namespace potential_linear {

void place_nodes(const RunState& state, PointVector& point_x, PointVector& point_y) {
    const int n = state.num_elements;
    point_x[n + 1] = point_x[1];
    point_y[n + 1] = point_y[1];
}

}  // namespace potential_linear
