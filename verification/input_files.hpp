// Writes the input file text of each program for a verification problem.
// In: a problem. Out: the text, boundary data taken from the exact solution
// at the nodes (constant elements) or element ends (linear elements), written
// by the problem_files writers.
#pragma once

#include <string>

#include "verification/problems.hpp"

namespace bem_verify {

// pot_const (one boundary) or pot_multi (`several` true: counts, boundary
// count and last-node table).
std::string constant_element_input(const PotentialProblem& problem, bool several);
std::string linear_element_input(const PotentialProblem& problem);
std::string elastic_input(const ElasticProblem& problem);

}  // namespace bem_verify
