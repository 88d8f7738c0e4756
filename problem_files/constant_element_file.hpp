// The input file of pot_const or pot_multi (by the description's program;
// pot_multi with the boundary count and the last-node table). In: a
// description with one condition per element. Out: the file's text.
#pragma once

#include <string>

#include "problem_files/problem_description.hpp"

namespace problem_files {

std::string constant_element_file(const ProblemDescription& problem);

}  // namespace problem_files
