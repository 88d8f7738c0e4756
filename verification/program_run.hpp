// Runs one of the four programs on an input text, in this process, through
// the program's own stages: the text written to in.dat in a scratch folder,
// the report read back from out.txt.
#pragma once

#include <string>

#include "problem_files/program.hpp"

namespace bem_verify {

struct RunOutcome {
    int status = -1;  // the program's exit status
    std::string report;
};

// `dir` must exist; in.dat and out.txt are (over)written there.
RunOutcome run_program(problem_files::Program program, const std::string& dir, const std::string& input_text);

}  // namespace bem_verify
