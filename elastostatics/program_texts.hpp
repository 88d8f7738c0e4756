// What elastic2d shows on its console: the dialogue and the help text.
#pragma once

#include "cli/dialogue.hpp"
#include "cli/solver_command.hpp"

namespace elastostatics {

extern const cli::DialogueTexts kDialogue;
extern const cli::SolverHelp kHelp;

}  // namespace elastostatics
