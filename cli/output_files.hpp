// The files a tool writes, under the suite's rules: an output never
// replaces an input, two outputs never share a file, and an output appears
// whole or not at all (written beside its place and renamed there once
// complete; a device or a pipe, which cannot be renamed onto, is written
// directly). Every failure is printed with the system's reason.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// Whether two names are one file: the same file seen through any path, a
// symbolic or a hard link; or, when neither exists yet, the same place.
bool same_file(const std::string& a, const std::string& b);

// One file named on a command line, with what it is, for the messages
// ("the report", "the CSV file").
struct NamedFile {
    std::string what;
    std::string name;
};

// Refuses, with a message, an output that names one of the inputs or
// another output. True when every output has a place of its own.
bool outputs_are_apart(const char* program, const std::vector<NamedFile>& inputs,
                       const std::vector<NamedFile>& outputs);

struct OutputFile {
    std::FILE* file = nullptr;
    std::string name;       // the place asked for
    std::string temporary;  // written here first; empty when written in place
};

// Opens the output; false, with a message, when it cannot be created.
bool open_output(const char* program, const std::string& name, OutputFile& out);

// Closes the output and puts it in its place when everything was written
// and `complete` (the caller's own writes succeeded); otherwise removes
// what was written and, when the write failed, says so. True when the file
// is in place.
bool close_output(const char* program, OutputFile& out, bool complete);

// open_output, the text, close_output.
bool write_whole_file(const char* program, const std::string& name, const std::string& text);

}  // namespace cli
