// The diagnosis of a problem that is solved anyway, on standard error (off
// with -q): the shared geometry checks (crossing elements, orientation,
// interior points, neighbouring lengths) and, for a bounded region with no
// potential prescribed at any element end, that the solution is not unique
// or does not exist. Run after the geometry check; changes nothing.
//
// Returns true when the solution is fixed only up to a constant (its
// digits then mean nothing, and diagnose_system says nothing of them).
//
// In:  state; point_x, point_y 1..N; code, bc_value 1..2N; int_x, int_y 1..L.
#pragma once

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

bool diagnose_problem(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                      const EndCodes& code, const EndVector& bc_value, const InteriorVector& int_x,
                      const InteriorVector& int_y);

}  // namespace potential_linear
