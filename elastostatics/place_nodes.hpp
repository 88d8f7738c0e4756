// The closing copy of point 1 and the nodes at the mid-points of the
// elements, the last element of each boundary closing on that boundary's
// first point.
//
// In:  model; point_x, point_y 1..N.
// Out: point_x, point_y slot N + 1 = point 1; mid_x, mid_y 1..N.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void place_nodes(const ProblemModel& model, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                 NodeVector& mid_y);

}  // namespace elastostatics
