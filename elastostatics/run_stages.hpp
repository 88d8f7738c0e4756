// The run of elastic2d on its two files: the stages in their fixed order on
// the arrays of the workspace. Returns the exit status: 0 after a normal
// run, 1 after refused input or a file that cannot be used, 2 after a
// singular system (whose report, from the unfinished elimination, is still
// written).
#pragma once

#include "cli/run_files.hpp"
#include "elastostatics/workspace.hpp"

namespace elastostatics {

int run_stages(Workspace& ws, const cli::RunFiles& files);

}  // namespace elastostatics
