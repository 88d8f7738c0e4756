// After a successful solve: measures the digits the solution keeps of the
// solution of its equations (the system copied into cw before the solve,
// solved again in double) and warns when few remain, naming the cause: the
// growth of the elimination (read from the factors it left), the
// condition of the column-scaled matrix, or, for a Dirichlet problem
// (every code 0, the matrix G itself, unknowns the fluxes), a boundary
// near the degenerate scale.
// When the problem is undetermined (a free constant or rigid motion, which
// diagnose_problem has named), the digits mean nothing and are not told.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void diagnose_system(const char* program, const ProblemCounts& counts, const PointVector& point_x,
                     const PointVector& point_y, const CodeArray& code, const NodeVector& bc_value,
                     const Matrix& factors, const NodeVector& solution, bool undetermined,
                     diagnosis::ConditionWorkspace& cw);

}  // namespace potential_constant
