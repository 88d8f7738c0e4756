// The report, appended to the output file after the echo.
//
// In:  model (output_name, N, L); mid_x, mid_y 1..N; bc_value, rhs 1..2N
//      (displacements and tractions after evaluate_interior); int_x, int_y
//      1..L; int_stress 1..3L; int_disp 1..2L. Nothing is changed.
// Out: the boundary table and, when L > 0, the interior displacement and
//      stress tables at the end of the output file. False, with a message,
//      when the file cannot be opened again or written.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

bool write_results(const ProblemModel& model, const NodeVector& mid_x, const NodeVector& mid_y,
                   const UnknownVector& bc_value, const UnknownVector& rhs, const InteriorVector& int_x,
                   const InteriorVector& int_y, const InteriorStresses& int_stress,
                   const InteriorDisplacements& int_disp);

}  // namespace elastostatics
