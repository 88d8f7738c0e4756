// The input file and the scratch file that takes the echo of the program's
// reading, and what bem_field says when the program's stages refuse the
// input or the system is singular.
//
// In:  the input file's name. Out: both files open (true), or neither
//      (false, after one line on standard error).
#pragma once

#include <cstdio>
#include <string>

#include "cli/refusal.hpp"
#include "common/solve_system.hpp"

namespace bem_field {

inline constexpr const char* kProgram = "bem_field";

bool open_input(const std::string& input_name, std::FILE*& input, std::FILE*& echo);

// Prints a refusal of the program's reading or geometry check, in its
// words, under bem_field's name; true when it was one.
bool refused(const cli::Refusal& refusal, const std::string& input_name);

// The solver's singularity message stops short of its line end in the
// numbered wording; on the command line the line is ended, as the programs
// end it when run with arguments.
void end_singular_message(bem::SingularText text);

}  // namespace bem_field
