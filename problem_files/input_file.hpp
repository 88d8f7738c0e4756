// The input file of the program the description names. In: a description
// whose conditions follow that program's layout. Out: the file's text.
#pragma once

#include <string>

#include "problem_files/problem_description.hpp"

namespace problem_files {

std::string input_file(const ProblemDescription& problem);

}  // namespace problem_files
