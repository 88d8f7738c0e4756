// The input file of elastic2d. In: a description with two conditions per
// element (x, then y) and the material. Out: the file's text, with the five
// last nodes that elastic2d always reads.
#pragma once

#include <string>

#include "problem_files/problem_description.hpp"

namespace problem_files {

std::string elastic_file(const ProblemDescription& problem);

}  // namespace problem_files
