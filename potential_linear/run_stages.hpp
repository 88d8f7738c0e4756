// The run of pot_linear on its two files: the stages in their fixed order
// on the arrays of the workspace. Returns the exit status: 0 after a normal
// run, 1 after refused input or a file that cannot be used, 2 after a
// singular system (whose report is still written).
#pragma once

#include "cli/run_files.hpp"
#include "potential_linear/workspace.hpp"

namespace potential_linear {

int run_stages(Workspace& ws, const cli::RunFiles& files);

}  // namespace potential_linear
