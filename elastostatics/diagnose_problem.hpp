// The diagnosis of a problem that is solved anyway, on standard error (off
// with -q): the shared geometry checks (crossing elements, orientation,
// interior points, neighbouring lengths) and, for each body of a bounded
// region (an outer boundary with its holes), rigid motions that the
// prescribed displacements leave free, and a pressure left undetermined or
// nearly so (Poisson's ratio 0.5 or near it, with no traction prescribed).
// Run after the assembly has placed the nodes, before the solve; changes
// nothing.
//
// Returns true when a rigid motion of a body is free (its digits then mean
// nothing, and diagnose_system says nothing of them).
//
// In:  model; point_x, point_y 1..N; mid_x, mid_y 1..N; code 1..2N;
//      int_x, int_y 1..L.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

// 1 - 2 nu below this, with displacements prescribed all round, leaves the
// mean stress nearly undetermined: the unit square of 4 elements a side
// has its mean stress off by 0.08 at 2e-4 and by 1 at 2e-5, against 0.007
// at 2e-3.
inline constexpr double kNearlyIncompressible = 1e-3;

bool diagnose_problem(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                      const NodeVector& mid_x, const NodeVector& mid_y, const UnknownCodes& code,
                      const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace elastostatics
