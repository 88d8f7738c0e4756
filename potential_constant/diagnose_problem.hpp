// The diagnosis of a problem that is solved anyway, on standard error (off
// with -q): the shared geometry checks (crossing elements, orientation,
// interior points, neighbouring lengths) and, for a bounded region with no
// potential prescribed, that the solution is not unique or does not exist.
// Run after the geometry check, before the solve; changes nothing.
//
// In:  counts; point_x, point_y 1..N; code, bc_value 1..N; int_x, int_y 1..L.
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void diagnose_problem(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                      const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                      const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace potential_constant
