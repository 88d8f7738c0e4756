// The console dialogue and file conventions every program follows:
// a note, two prompts answered with the names of the input and the output
// file, the title line, the closing rule row, and the reopening of the
// output file for the report.
#pragma once

#include <cstdio>
#include <string>

namespace cli {

// The texts and the name format of one program.
struct DialogueTexts {
    const char* program;  // used in error messages
    const char* note;
    const char* first_prompt;
    const char* second_prompt;
    const char* after_names;  // written once both names are read
    int name_width;           // 0: a word of up to kMaxNameLength; else at most this many characters
};

// The longest file name the dialogue takes: PATH_MAX (4096) bytes hold a
// path and its terminator. A longer word, such as an endless stream without
// a blank, is refused once this many characters are read, never stored whole.
inline constexpr int kMaxNameLength = 4095;

inline constexpr int kTitleBufferSize = 100;  // 99 characters and the terminator
using TitleBuffer = char[kTitleBufferSize];

// Writes the note and the prompts, reads the two names from standard input
// as "%s" (or "%12s") would: leading white space skipped, one word taken.
// False, with a message on standard error, when standard input ends before
// a name is given or a name is longer than kMaxNameLength.
bool ask_file_names(const DialogueTexts& texts, std::string& input_name, std::string& output_name);

// Opens the input file with mode "r" and then the output file with "w".
// Refuses an output name that names the input file, since "w" would empty
// it. False, with a message, when a file cannot be opened; nothing is left
// open then.
bool open_run_files(const char* program, const std::string& input_name, const std::string& output_name,
                    std::FILE*& input, std::FILE*& output);

// Reads the title: the first line up to and including its line end, but no
// more than 99 characters; the rest of a longer line stays in the input.
// Returns the number of the line where reading goes on (2 when the line end
// was taken, 1 otherwise), whatever bytes the title holds (a NUL too). An
// empty file gives an empty title.
int read_title(std::FILE* input, TitleBuffer& title);

// The row of 80 asterisks that closes the echo, one write per character.
void write_rule_row(std::FILE* output, const char* ending);

// Opens the output file again with mode "a" for the report; nullptr, with a
// message, when that fails.
std::FILE* reopen_for_append(const char* program, const std::string& output_name);

// Closes an output file and reports a failed write (a full disk, say).
bool close_output(const char* program, const std::string& output_name, std::FILE* output);

}  // namespace cli
