// The nodes are the element ends as read; element N closes on node 1,
// whose copy goes into slot N + 1 for the integrals.
//
// In:  state.num_elements N; point_x, point_y 1..N.
// Out: point_x, point_y slot N + 1 = node 1.
#pragma once

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

void place_nodes(const RunState& state, PointVector& point_x, PointVector& point_y);

}  // namespace potential_linear
