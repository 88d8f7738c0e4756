/*
 * Carries a run's console dialogue and its files: the two names are asked for, the input and
 * output opened, the title line read, and the output closed or reopened for the results. The
 * functions that can fail print their own message and return false or null, so a caller only has
 * to stop. Names are read character by character to follow scanf while still telling ended input
 * from an overlong name.
 */
#include "cli/dialogue.hpp"

#include <cerrno>
#include <cstring>

#include "cli/messages.hpp"
#include "cli/output_files.hpp"

namespace cli {
namespace {

// The six blanks of the C locale, whatever locale is set.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum class Word { read, input_ended, too_long };

// One word from standard input, as a scanf "%s" conversion takes it; the
// character that ends the word stays unread. Reading stops at the first
// character beyond kMaxNameLength, so an endless word costs nothing.
Word read_word(int width, std::string& word) {
    word.clear();
    int c = std::getchar();
    while (c != EOF && is_blank(c)) c = std::getchar();
    if (c == EOF) return Word::input_ended;
    while (c != EOF && !is_blank(c)) {
        // Tested before the character is added, so a name of exactly kMaxNameLength characters
        // passes and one more is refused.
        if (static_cast<int>(word.size()) == kMaxNameLength) return Word::too_long;
        word.push_back(static_cast<char>(c));
        // A width of 0 sets no limit. With width 3, "abcdef" gives "abc" and leaves "def" for the
        // next name, as "%3s" would.
        if (width > 0 && static_cast<int>(word.size()) == width) return Word::read;
        c = std::getchar();
    }
    if (c != EOF) std::ungetc(c, stdin);
    return Word::read;
}

// Reads one name; false, with the message, when it cannot be had.
bool read_name(const DialogueTexts& texts, const char* which, std::string& name) {
    switch (read_word(texts.name_width, name)) {
        case Word::read:
            // The system would take the name only up to the NUL and open another file.
            if (name.find('\0') != std::string::npos) {
                print_error(texts.program, "the name of the %s file holds a NUL byte, which no file name can hold",
                            which);
                return false;
            }
            return true;
        case Word::input_ended:
            print_error(texts.program, "standard input ended before the name of the %s file was given", which);
            return false;
        case Word::too_long:
            print_error(texts.program, "the name of the %s file is longer than %d characters", which, kMaxNameLength);
            return false;
    }
    // Not reached for the three values of Word; it gives the function a result on every path.
    return false;
}

}  // namespace

bool ask_file_names(const DialogueTexts& texts, std::string& input_name, std::string& output_name) {
    std::fputs(texts.note, stdout);
    std::fputs(texts.first_prompt, stdout);
    std::fflush(stdout);
    // Set before the first read, so that an error printed by read_name already finds the line
    // marked open.
    set_console_line_open(true);
    if (!read_name(texts, "input", input_name)) return false;
    std::fputs(texts.second_prompt, stdout);
    std::fflush(stdout);
    if (!read_name(texts, "output", output_name)) return false;
    std::fputs(texts.after_names, stdout);
    std::fflush(stdout);
    const std::size_t after = std::strlen(texts.after_names);
    // An empty text leaves the mark as it was, and the length test also keeps the index from
    // falling below 0. A text ending in a newline closes the line.
    if (after > 0) set_console_line_open(texts.after_names[after - 1] != '\n');
    return true;
}

bool open_run_files(const char* program, const std::string& input_name, const std::string& output_name,
                    std::FILE*& input, std::FILE*& output) {
    // Opened first, so that a missing input leaves an existing output file untouched.
    input = std::fopen(input_name.c_str(), "r");
    if (input == nullptr) {
        print_error(program, "cannot open the input file \"%s\": %s", input_name.c_str(), std::strerror(errno));
        return false;
    }
    // Must come before the output is opened: mode "w" would empty the input file if both names led
    // to it.
    if (same_file(input_name, output_name)) {
        print_error(program, "the output file \"%s\" is the input file \"%s\"; give another name for the output",
                    output_name.c_str(), input_name.c_str());
        std::fclose(input);
        input = nullptr;
        return false;
    }
    output = std::fopen(output_name.c_str(), "w");
    if (output == nullptr) {
        // Saved at once, before later calls can change errno.
        const int error = errno;
        print_error(program, "cannot create the output file \"%s\": %s", output_name.c_str(), std::strerror(error));
        std::fclose(input);
        input = nullptr;
        return false;
    }
    return true;
}

// Returns the line on which reading goes on: 2 once the line end has been taken, 1 when the title
// filled the buffer or the input ended first. An empty file gives an empty title and 1.
int read_title(std::FILE* input, TitleBuffer& title) {
    // As fgets takes it, but the line end is seen by reading, not by
    // strlen, which would stop at a NUL byte inside the title.
    int length = 0;
    bool line_ended = false;
    // Leaves one place for the closing NUL. The rest of a longer line stays unread.
    while (length < kTitleBufferSize - 1) {
        const int c = std::getc(input);
        if (c == EOF) break;
        title[length++] = static_cast<char>(c);
        if (c == '\n') {
            line_ended = true;
            break;
        }
    }
    title[length] = '\0';
    return line_ended ? 2 : 1;
}

void write_rule_row(std::FILE* output, const char* ending) {
    for (int i = 0; i < 80; ++i) std::fprintf(output, "*");
    std::fputs(ending, output);
}

std::FILE* reopen_for_append(const char* program, const std::string& output_name) {
    // Mode "a" keeps what the file already holds and writes after it.
    std::FILE* output = std::fopen(output_name.c_str(), "a");
    if (output == nullptr) {
        print_error(program, "cannot open the output file \"%s\" again for the results: %s", output_name.c_str(),
                    std::strerror(errno));
    }
    return output;
}

bool close_output(const char* program, const std::string& output_name, std::FILE* output) {
    // Asked before fclose, after which the stream may no longer be used. The test below calls
    // fclose first, so the file is closed even when an earlier write had failed.
    const bool failed = std::ferror(output) != 0;
    if (std::fclose(output) != 0 || failed) {
        print_error(program, "could not write the output file \"%s\"", output_name.c_str());
        return false;
    }
    return true;
}

}  // namespace cli
