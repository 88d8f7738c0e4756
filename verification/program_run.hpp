// Runs one of the four programs as a user does: the input text written to
// in.dat in a scratch folder, the two file names answered on standard input.
// Out: the exit status, the report (out.txt) and the console texts.
#pragma once

#include <string>

namespace bem_verify {

struct ProgramPaths {
    std::string pot_const, pot_multi, pot_linear, elastic2d;
};

// The programs' places in a build directory of this project.
ProgramPaths paths_in_build(const std::string& build_dir);

struct RunOutcome {
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string report;
    std::string console;
    std::string errors;
};

// `dir` must exist; in.dat, out.txt, console.txt and errors.txt are
// (over)written there.
RunOutcome run_program(const std::string& program, const std::string& dir, const std::string& input_text);

}  // namespace bem_verify
