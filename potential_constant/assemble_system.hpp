// Second stage: the boundary system by collocation at every node,
//     pi u_i + sum_{j != i} H[i][j] u_j = sum_j G[i][j] q_j.
//
// In:  counts; point_x, point_y 1..N; code, bc_value 1..N.
// Out: point_x, point_y slot N + 1 = point 1; mid_x, mid_y: the nodes;
//      matrix_g: the system matrix (column j multiplies the unknown of node
//      j); matrix_h: the matrix of the prescribed values; rhs = matrix_h
//      times bc_value. A column whose code is > 0 (flux prescribed) has been
//      exchanged between G and H with a change of sign.
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void assemble_system(const ProgramVariant& variant, const ProblemCounts& counts, PointVector& point_x,
                     PointVector& point_y, NodeVector& mid_x, NodeVector& mid_y, Matrix& matrix_g, Matrix& matrix_h,
                     const NodeVector& bc_value, NodeVector& rhs, const CodeArray& code);

}  // namespace potential_constant
