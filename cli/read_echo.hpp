// The first step of every run: open the input file and the output file,
// read the problem and echo it, print a refusal once, close both files.
#pragma once

#include <cstdio>

#include "cli/dialogue.hpp"
#include "cli/messages.hpp"
#include "cli/refusal.hpp"
#include "cli/run_files.hpp"

namespace cli {

// read(input, output) reads and echoes the problem and returns its refusal
// or accepted(). True when the files could be used, the problem was
// accepted and the echo was written.
template <typename Read>
bool read_and_echo(const char* program, const RunFiles& files, Read read) {
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    if (!open_run_files(program, files.input_name, files.output_name, input, output)) return false;
    const Refusal refusal = read(input, output);
    if (refusal.refused) print_refusal(program, files.input_name.c_str(), refusal);
    std::fclose(input);
    const bool echoed = close_output(program, files.output_name, output);
    return !refusal.refused && echoed;
}

}  // namespace cli
