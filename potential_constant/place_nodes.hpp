// The closing copy of point 1 and the nodes at the mid-points of the
// elements, as the geometry check and the assembly both need them.
//
// In:  counts; point_x, point_y 1..N.
// Out: point_x, point_y slot N + 1 = point 1; mid_x, mid_y 1..N, the last
//      element of each boundary closing on that boundary's first point.
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void place_nodes(const ProblemCounts& counts, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                 NodeVector& mid_y);

}  // namespace potential_constant
