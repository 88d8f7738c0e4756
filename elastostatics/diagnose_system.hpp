// After a successful solve: warns when the assembled system, copied into
// cw before the solve, is too ill-conditioned for single precision.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void diagnose_system(const ProblemModel& model, diagnosis::ConditionWorkspace& cw);

}  // namespace elastostatics
