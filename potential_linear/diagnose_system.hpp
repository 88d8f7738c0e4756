// After a successful solve: measures the digits the solution keeps of the
// solution of its equations (the system copied into cw before the solve,
// solved again in double) and warns when few remain, naming the cause: the
// growth of the elimination (read from the factors it left), the
// condition of the column-scaled matrix, or, for a Dirichlet problem
// (every end code 0), a boundary near the degenerate scale. The copy's
// matrix is -G then, with one flux per node (both ends' columns merged), a
// flux that is linear along each element.
// When the problem is undetermined (a free constant or rigid motion, which
// diagnose_problem has named), the digits mean nothing and are not told.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_linear/problem_model.hpp"

namespace potential_linear {

void diagnose_system(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                     const EndCodes& code, const EndVector& bc_value, const MatrixH& factors,
                     const NodeVector& solution, bool undetermined, diagnosis::ConditionWorkspace& cw);

}  // namespace potential_linear
