// The input file and the scratch file that takes the echo of the program's
// reading. Refuses, in the suite's words, an input that cannot be opened.
//
// In:  the input file's name. Out: both files open (true), or neither
//      (false, after one line on standard error).
#pragma once

#include <cstdio>
#include <string>

namespace bem_field {

inline constexpr const char* kProgram = "bem_field";

bool open_input(const std::string& input_name, std::FILE*& input, std::FILE*& echo);

}  // namespace bem_field
