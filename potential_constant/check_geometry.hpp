// Refuses, before anything is computed, the geometry on which the
// integrals would divide by zero: an element of zero length, and a node or
// an interior point that coincides with a Gauss point of an element.
//
// In:  counts; point_x, point_y 1..N; int_x, int_y 1..L.
// Out: point_x, point_y slot N + 1 and mid_x, mid_y set as the assembly
//      sets them. The first refusal found, or accepted().
#pragma once

#include "cli/refusal.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

cli::Refusal check_geometry(const ProblemCounts& counts, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                            NodeVector& mid_y, const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace potential_constant
