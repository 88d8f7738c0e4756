// The values the report would print, after the solve and the interior
// stage, must be finite: a finite system can still leave single precision
// in the elimination, and an interior point very close to an element (1e-30
// away) makes the stress kernels overflow. The result is refused then,
// naming the first value in the report's order that is not finite, and no
// report is written.
#pragma once

#include "cli/refusal.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

// bc_value: the displacements; rhs: the tractions (as the interior stage leaves them).
cli::Refusal check_results(const ProblemModel& model, const UnknownVector& bc_value, const UnknownVector& rhs,
                           const InteriorStresses& int_stress, const InteriorDisplacements& int_disp);

}  // namespace elastostatics
