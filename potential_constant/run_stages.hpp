// The run of one program: the driver's arrays, owned for the whole run,
// handed to the stages in their fixed order. Returns the exit status:
// 0 after a normal run, 1 when the input was refused or a file could not be
// used, 2 when the system was singular (the report is written all the same,
// from the values the unfinished elimination left).
#pragma once

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

int run_stages(const ProgramVariant& variant);

}  // namespace potential_constant
