// After a successful solve: warns when the assembled system, copied into
// cw before the solve, is too ill-conditioned for single precision, and
// for a Dirichlet problem (every end code 0) whether the degenerate scale
// is the likely cause. The copy's matrix is -G then, with one flux per node
// (both ends' columns merged), a flux that is linear along each element.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_linear/problem_model.hpp"

namespace potential_linear {

void diagnose_system(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                     const EndCodes& code, diagnosis::ConditionWorkspace& cw);

}  // namespace potential_linear
