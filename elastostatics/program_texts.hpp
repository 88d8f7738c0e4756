// What elastic2d shows on its console: the dialogue and the help text.
#pragma once

#include "cli/dialogue.hpp"

namespace elastostatics {

extern const cli::DialogueTexts kDialogue;
extern const char* const kHelp;

}  // namespace elastostatics
