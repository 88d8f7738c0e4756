// Last stage: reopens the output file for appending and writes the node
// table (node, u, q) and, when L > 0, the interior table (point, u, q_x,
// q_y). False, with a message, when the file cannot be written.
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

bool write_results(const ProgramVariant& variant, const ProblemCounts& counts, const NodeVector& mid_x,
                   const NodeVector& mid_y, const NodeVector& bc_value, const NodeVector& rhs,
                   const InteriorVector& int_x, const InteriorVector& int_y, const InteriorVector& int_u,
                   const InteriorVector& int_qx, const InteriorVector& int_qy);

}  // namespace potential_constant
