// After a successful solve: measures the digits the solution keeps of the
// solution of its equations (the system copied into cw before the solve,
// solved again in double; displacements and tractions each against their
// own scale) and warns when few remain, naming the cause: the growth of
// the elimination (read from the factors it left), the condition of the
// column-scaled matrix, or a nearly incompressible body held all round.
// When the problem is undetermined (a free constant or rigid motion, which
// diagnose_problem has named), the digits mean nothing and are not told.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void diagnose_system(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                     const UnknownCodes& code, const UnknownVector& bc_value, const SystemMatrix& factors,
                     const UnknownVector& solution, bool undetermined, diagnosis::ConditionWorkspace& cw);

}  // namespace elastostatics
