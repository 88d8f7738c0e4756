// Refuses, before anything is computed, the geometry that would make a
// kernel divide by zero: an element of zero length, and a node or an
// interior point that coincides with a Gauss point of an element (r = 0).
// The test forms r exactly as the integrals do; points merely close to
// the boundary pass.
//
// In:  model; point_x, point_y 1..N (the copy in N + 1 need not exist yet);
//      int_x, int_y 1..L. Nothing is changed.
// Out: the first refusal, naming the element or point; else accepted().
#pragma once

#include "cli/refusal.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

cli::Refusal check_geometry(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                            const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace elastostatics
