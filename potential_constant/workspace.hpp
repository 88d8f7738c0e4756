// The arrays of one run of pot_const or pot_multi under the names the
// stages give them. The driver owns one statically (the two matrices alone
// take 80 kB) and hands its members to the stages.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

struct Workspace {
    ProblemCounts counts;
    PointVector point_x, point_y;  // extreme points; slot N + 1 closes
    NodeVector mid_x, mid_y;       // the nodes
    CodeArray code;                // 0: u prescribed, > 0: q prescribed
    NodeVector bc_value;           // prescribed values; after the interior stage u
    NodeVector rhs;                // right-hand side; after the solve the unknowns, then q
    Matrix matrix_g, matrix_h;
    InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    float det;
    diagnosis::ConditionWorkspace condition;  // the system copied for the diagnosis
};

}  // namespace potential_constant
