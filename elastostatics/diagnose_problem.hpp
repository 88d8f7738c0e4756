// The diagnosis of a problem that is solved anyway, on standard error (off
// with -q): the shared geometry checks (crossing elements, orientation,
// interior points, neighbouring lengths) and, for a bounded body, rigid
// motions that the prescribed displacements leave free, and a pressure
// left undetermined (Poisson's ratio 0.5 with no traction prescribed).
// Run after the assembly has placed the nodes, before the solve; changes
// nothing.
//
// In:  model; point_x, point_y 1..N; mid_x, mid_y 1..N; code 1..2N;
//      int_x, int_y 1..L.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void diagnose_problem(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                      const NodeVector& mid_x, const NodeVector& mid_y, const UnknownCodes& code,
                      const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace elastostatics
