// Sorts the boundary solution into displacements and tractions, then sums
// the displacement and stress identities at every interior point.
//
// In:  model; bc_value 1..2N prescribed values; rhs 1..2N the solution of
//      the boundary system; code 1..2N; int_x, int_y 1..L; point_x,
//      point_y 1..N + 1 (N + 1 the copy of point 1).
// Out: bc_value 1..2N the displacement and rhs 1..2N the traction of every
//      node and direction (the sorting is not repeatable);
//      int_disp 1..2L: u_x of point i in 2i - 1, u_y in 2i;
//      int_stress 1..3L: sigma_x, tau_xy, sigma_y of point i in 3i - 2, 3i - 1, 3i.
//      With L = 0 the interior arrays are not touched.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void evaluate_interior(const ProblemModel& model, UnknownVector& bc_value, UnknownVector& rhs, const UnknownCodes& code,
                       const InteriorVector& int_x, const InteriorVector& int_y, const PointVector& point_x,
                       const PointVector& point_y, InteriorStresses& int_stress, InteriorDisplacements& int_disp);

}  // namespace elastostatics
