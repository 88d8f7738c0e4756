// The arrays of one run of pot_linear under the names the stages give
// them; the driver owns one statically and hands its members to the stages.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_linear/problem_model.hpp"

namespace potential_linear {

struct Workspace {
    RunState state;
    PointVector point_x, point_y;  // nodes; slot N + 1 copies node 1
    EndCodes code;                 // per element end: 0 potential, 1 flux
    EndVector bc_value;            // per element end: the prescribed value, then the solution
    NodeVector rhs;                // per node: right-hand side, then the unknowns
    MatrixH matrix_h;
    MatrixG matrix_g;
    InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    float det;
    diagnosis::ConditionWorkspace condition;  // the system copied for the diagnosis
};

}  // namespace potential_linear
