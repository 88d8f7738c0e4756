// The input file of pot_linear. In: a description of one boundary with two
// conditions per element (first end, second end). Out: the file's text.
#pragma once

#include <string>

#include "problem_files/problem_description.hpp"

namespace problem_files {

std::string linear_element_file(const ProblemDescription& problem);

}  // namespace problem_files
