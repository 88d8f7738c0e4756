// Condition records as input-file lines: "code value" each, or two to a line
// ("code value  code value") for the programs that read two per element.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "problem_files/problem_description.hpp"

namespace problem_files {

std::string condition_lines(const std::vector<Condition>& conditions, std::size_t per_line);

}  // namespace problem_files
