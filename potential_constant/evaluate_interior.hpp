// Fourth stage: sorts the boundary values, then sums the boundary integral
// representation at every interior point,
//     u(p) = 1/(2 pi) sum_j (q_j G_j(p) - u_j H_j(p)),
// and its derivatives with respect to the coordinates of p.
//
// In:  bc_value: prescribed values; rhs: the solution, one unknown per node;
//      code; point_x, point_y as the assembly left them; int_x, int_y.
// Out: bc_value: u of every node; rhs: q of every node;
//      int_u, int_qx, int_qy 1..L (untouched when L = 0).
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

void evaluate_interior(const ProgramVariant& variant, const ProblemCounts& counts, NodeVector& bc_value,
                       NodeVector& rhs, const CodeArray& code, const InteriorVector& int_x, const InteriorVector& int_y,
                       const PointVector& point_x, const PointVector& point_y, InteriorVector& int_u,
                       InteriorVector& int_qx, InteriorVector& int_qy);

}  // namespace potential_constant
