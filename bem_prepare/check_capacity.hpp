// check_capacity: the prepared problem in, a refusal when it does not fit
// the program it is for: more boundaries, elements or interior points than
// the program takes (its own capacities), or fewer than 3 elements for
// pot_linear's closed polygon.
#pragma once

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

cli::Refusal check_capacity(const Description& d, const problem_files::ProblemDescription& problem);

}  // namespace bem_prepare
