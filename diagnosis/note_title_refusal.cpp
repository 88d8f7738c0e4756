#include "diagnosis/note_title_refusal.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/dialogue.hpp"
#include "cli/messages.hpp"

namespace diagnosis {
namespace {

constexpr const char* kFirstCount = "expected the number of boundary elements";

// A first line is counted up to this length; a longer one is "longer".
constexpr int kCountedLength = 4096;

// Line 1 of the file, up to its line end (at most size - 1 characters),
// and its length, kCountedLength + 1 for a longer line. Only a regular file is read
// again: a stream (a pipe, a device) would block or never end.
int first_line(const char* file, char* text, int size) {
    text[0] = '\0';
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return 0;
    std::FILE* in = std::fopen(file, "r");
    if (in == nullptr) return 0;
    int length = 0;
    for (int c = std::fgetc(in); c != EOF && c != '\n' && length <= kCountedLength; c = std::fgetc(in)) {
        if (length < size - 1) text[length] = static_cast<char>(c);
        ++length;
    }
    text[length < size - 1 ? length : size - 1] = '\0';
    std::fclose(in);
    return length;
}

// The line has at least one token and every token is a number.
bool only_numbers(const char* text) {
    bool any = false;
    const char* p = text;
    while (*p != '\0') {
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (*p == '\0') break;
        char* end = nullptr;
        std::strtod(p, &end);
        if (end == p || (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end)))) return false;
        any = true;
        p = end;
    }
    return any;
}

// The refused token, found "TOKEN", begins with a letter.
bool found_a_word(const char* text) {
    const char* found = std::strstr(text, "found \"");
    return found != nullptr && std::isalpha(static_cast<unsigned char>(found[7]));
}

}  // namespace

void note_title_refusal(const char* program, const char* file, const cli::Refusal& refusal) {
    if (!refusal.refused) return;
    const bool first_count = std::strncmp(refusal.text, kFirstCount, std::strlen(kFirstCount)) == 0;
    char title[64];
    const int length = first_line(file, title, sizeof title);
    constexpr int kTaken = cli::kTitleBufferSize - 1;
    if (refusal.line == 1 && length > kTaken) {
        char count[32];
        if (length > kCountedLength) {
            std::snprintf(count, sizeof count, "more than %d", kCountedLength);
        } else {
            std::snprintf(count, sizeof count, "%d", length);
        }
        cli::print_note(program, file,
                        "the first line is always the title, and at most %d of its characters are taken: line 1 "
                        "has %s, and the rest was read as data; shorten the title",
                        kTaken, count);
    } else if (only_numbers(title) && length <= kTaken) {
        cli::print_note(program, file,
                        "the first line is always the title: line 1 (\"%s\") was taken as the title although it "
                        "looks like data; is the title line missing?",
                        title);
    } else if (first_count && found_a_word(refusal.text)) {
        cli::print_note(program, file,
                        "the first line is always the title, and only the first line: line %d was read as data",
                        refusal.line);
    }
}

}  // namespace diagnosis
