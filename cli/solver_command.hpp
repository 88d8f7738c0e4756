// The command line of the four solver programs:
//     PROGRAM                   the dialogue asks for the two file names
//     PROGRAM INPUT OUTPUT      the same run without the note and the prompts
//     PROGRAM -h | --help       the help text, exit 0
//     PROGRAM -V | --version    name and version, exit 0
// -q/--quiet (with either form) turns warnings and notes off; "--" ends
// the options. Anything else is refused with kExitUsage.
#pragma once

#include "cli/dialogue.hpp"
#include "cli/run_files.hpp"

namespace cli {

// Runs the program's stages on the two files; returns the exit status.
using RunStages = int (*)(const RunFiles& files);

// What --help says of one program beside the options and exit statuses
// that all four share; each text ends with a line end.
struct SolverHelp {
    const char* summary;     // what the program solves
    const char* input_file;  // the records of its input file, in short
    const char* example;     // one command line
};

int solver_main(int argc, char** argv, const DialogueTexts& dialogue, const SolverHelp& help, RunStages run);

}  // namespace cli
