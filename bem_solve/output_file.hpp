// An output file that appears whole or not at all: opened at the start of
// the run as a temporary file beside its final name (so that a name that
// cannot be created is refused before anything is computed), written at
// the end, and renamed into place only when every write succeeded. A name
// that is one of the inputs is refused.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bem_solve {

struct OutputFile {
    std::string name;       // the final name
    std::string temporary;  // the file being written
    std::FILE* file = nullptr;
};

// Opens the temporary file; false after one line on standard error.
bool open_output(const char* program, const std::string& name, const std::vector<std::string>& inputs, OutputFile& out);

// Closes it and renames it into place; false (and the temporary removed)
// after one line on standard error when a write failed.
bool commit_output(const char* program, OutputFile& out);

// Closes and removes the temporary file: the run produced nothing.
void discard_output(OutputFile& out);

}  // namespace bem_solve
