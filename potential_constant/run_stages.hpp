// The run of one program on its two files: the stages in their fixed order
// on the arrays of the workspace. Returns the exit status: 0 after a normal
// run, 1 when the input was refused or a file could not be used, 2 when the
// system was singular (the report is written all the same, from the values
// the unfinished elimination left).
#pragma once

#include "cli/run_files.hpp"
#include "potential_constant/problem_model.hpp"
#include "potential_constant/workspace.hpp"

namespace potential_constant {

int run_stages(const ProgramVariant& variant, Workspace& ws, const cli::RunFiles& files);

}  // namespace potential_constant
