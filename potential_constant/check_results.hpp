// The values the report would print, after the solve and the interior
// stage, must be finite: a finite system can still leave single precision
// in the elimination, and an interior point very close to an element (1e-30
// away) makes the derivative kernels overflow. The result is refused then,
// naming the first value in the report's order that is not finite, and no
// report is written.
#pragma once

#include "cli/refusal.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

cli::Refusal check_results(const ProblemCounts& counts, const NodeVector& bc_value, const NodeVector& rhs,
                           const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy);

}  // namespace potential_constant
