// What pot_linear shows on its console: the dialogue and the help text.
#pragma once

#include "cli/dialogue.hpp"
#include "cli/solver_command.hpp"

namespace potential_linear {

extern const cli::DialogueTexts kDialogue;
extern const cli::SolverHelp kHelp;

}  // namespace potential_linear
