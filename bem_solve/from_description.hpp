// from_description: a problem as bem_prepare and the verification studies
// build it (problem_files::ProblemDescription) in, the Problem out, without
// capacities. What no input file of the program could hold is refused:
// several boundaries for pot_const or pot_linear, fewer than 3 elements for
// pot_linear.
#pragma once

#include "bem_solve/problem.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_solve {

cli::Refusal from_description(const problem_files::ProblemDescription& description, Problem& problem);

}  // namespace bem_solve
