// The arrays of one run of elastic2d under the names the stages give them;
// the driver owns one statically and hands its members to the stages.
#pragma once

#include "diagnosis/condition_workspace.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

struct Workspace {
    ProblemModel model;
    PointVector point_x, point_y;  // extreme points; slot N + 1 copies point 1
    NodeVector mid_x, mid_y;       // the nodes
    UnknownCodes code;             // per direction of a node: 0 displacement, > 0 traction
    UnknownVector bc_value;        // prescribed values; after the interior stage the displacements
    UnknownVector rhs;             // right-hand side; after the solve the unknowns, then the tractions
    SystemMatrix matrix_g, matrix_h;
    InteriorVector int_x, int_y;
    InteriorDisplacements int_disp;
    InteriorStresses int_stress;
    float det;
    diagnosis::ConditionWorkspace condition;  // the system copied for the diagnosis
};

}  // namespace elastostatics
