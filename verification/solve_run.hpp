// The verification problems solved by bem_solve's engine instead of the
// programs: the same input text, read, solved and reported by bem_solve's
// stages in this process; and the studies that follow its orders to large N.
#pragma once

#include <string>
#include <vector>

#include "verification/program_run.hpp"
#include "verification/study.hpp"

namespace bem_verify {

// A Runner (study.hpp); the folder is not used.
RunOutcome run_bem_solve(Program program, const std::string& dir, const std::string& input_text);

// Studies of the catalogue with levels from about N = 10 to N = 10^4.
std::vector<Study> solve_studies();

}  // namespace bem_verify
