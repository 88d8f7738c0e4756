// Everything of a run between reading the problem and writing the report:
// the geometry check, the assembly and the check of its equations, the
// diagnosis, the solve and the interior values with their check, in this
// order. Refusals are printed under refusing_program (the program's name,
// or a tool's that runs these stages), warnings under the program's;
// end_line ends the line of the singularity message (a run whose names came
// on the command line). Returns kExitSuccess; kExitRefused, with the
// refusal printed; or kExitSingular, the values then being those the
// unfinished elimination left.
#pragma once

#include "potential_constant/workspace.hpp"

namespace potential_constant {

int solve_stages(const ProgramVariant& variant, Workspace& ws, const char* refusing_program, bool end_line);

}  // namespace potential_constant
