// What bem_field says when a program's stages stop the run: a refusal of
// the reading or the geometry check, in the program's words under
// bem_field's name; a singular system, whose message the solver has written.
#pragma once

#include <string>

#include "cli/refusal.hpp"
#include "common/solve_system.hpp"

namespace bem_field {

// Prints the refusal; true when it was one.
bool refused(const cli::Refusal& refusal, const std::string& input_name);

// The solver's singularity message stops short of its line end in the
// numbered wording; on the command line the line is ended, as the programs
// end it when run with arguments.
void end_singular_message(bem::SingularText text);

}  // namespace bem_field
