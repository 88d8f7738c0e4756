// The diagnosis of a problem that is solved anyway, on standard error (off
// with -q): the shared geometry checks (crossing elements, orientation,
// interior points, neighbouring lengths) and, for each body of a bounded
// region (an outer boundary with its holes) with no potential prescribed,
// that its solution is not unique or does not exist.
// Run after the geometry check, before the solve; changes nothing.
//
// Returns true when the solution is fixed only up to a constant on a body
// (its digits then mean nothing, and diagnose_system says nothing of them).
//
// In:  counts; point_x, point_y 1..N; code, bc_value 1..N; int_x, int_y 1..L.
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

bool diagnose_problem(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                      const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                      const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace potential_constant
