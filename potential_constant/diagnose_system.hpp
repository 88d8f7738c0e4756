// After a successful solve: warns when the assembled system, copied into
// cw before the solve, is too ill-conditioned for single precision, and
// for a Dirichlet problem (every code 0) whether the degenerate scale is
// the likely cause. The copy's matrix is G itself then, unknowns the
// fluxes of the elements.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void diagnose_system(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                     const PointVector& point_y, const CodeArray& code, diagnosis::ConditionWorkspace& cw);

}  // namespace potential_constant
