#include "cli/dialogue.hpp"

#include "cli/messages.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cli {
namespace {

bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One word from standard input, as a scanf "%s" conversion takes it; the
// character that ends the word stays unread.
bool read_word(int width, std::string& word) {
    word.clear();
    int c = std::getchar();
    while (c != EOF && is_blank(c)) c = std::getchar();
    if (c == EOF) return false;
    while (c != EOF && !is_blank(c)) {
        word.push_back(static_cast<char>(c));
        if (width > 0 && static_cast<int>(word.size()) == width) return true;
        c = std::getchar();
    }
    if (c != EOF) std::ungetc(c, stdin);
    return true;
}

bool same_file(const std::string& a, const std::string& b) {
    std::error_code error;
    if (!std::filesystem::exists(b, error)) return false;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

bool ask_file_names(const DialogueTexts& texts, std::string& input_name, std::string& output_name) {
    std::fputs(texts.note, stdout);
    std::fputs(texts.first_prompt, stdout);
    std::fflush(stdout);
    set_console_line_open(true);
    if (!read_word(texts.name_width, input_name)) {
        print_error(texts.program, "standard input ended before the name of the input file was given");
        return false;
    }
    std::fputs(texts.second_prompt, stdout);
    std::fflush(stdout);
    if (!read_word(texts.name_width, output_name)) {
        print_error(texts.program, "standard input ended before the name of the output file was given");
        return false;
    }
    std::fputs(texts.after_names, stdout);
    std::fflush(stdout);
    const std::size_t after = std::strlen(texts.after_names);
    if (after > 0) set_console_line_open(texts.after_names[after - 1] != '\n');
    return true;
}

bool open_run_files(const char* program, const std::string& input_name,
                    const std::string& output_name, std::FILE*& input, std::FILE*& output) {
    input = std::fopen(input_name.c_str(), "r");
    if (input == nullptr) {
        print_error(program, "cannot open the input file \"%s\": %s", input_name.c_str(), std::strerror(errno));
        return false;
    }
    if (same_file(input_name, output_name)) {
        print_error(program, "the output file \"%s\" is the input file \"%s\"; give another name for the output",
                    output_name.c_str(), input_name.c_str());
        std::fclose(input);
        input = nullptr;
        return false;
    }
    output = std::fopen(output_name.c_str(), "w");
    if (output == nullptr) {
        const int error = errno;
        print_error(program, "cannot create the output file \"%s\": %s", output_name.c_str(), std::strerror(error));
        std::fclose(input);
        input = nullptr;
        return false;
    }
    return true;
}

int read_title(std::FILE* input, TitleBuffer& title) {
    if (std::fgets(title, kTitleBufferSize, input) == nullptr) {
        title[0] = '\0';
        return 1;
    }
    const std::size_t length = std::strlen(title);
    return (length > 0 && title[length - 1] == '\n') ? 2 : 1;
}

void write_rule_row(std::FILE* output, const char* ending) {
    for (int i = 0; i < 80; ++i) std::fprintf(output, "*");
    std::fputs(ending, output);
}

std::FILE* reopen_for_append(const char* program, const std::string& output_name) {
    std::FILE* output = std::fopen(output_name.c_str(), "a");
    if (output == nullptr) {
        print_error(program, "cannot open the output file \"%s\" again for the results: %s", output_name.c_str(),
                    std::strerror(errno));
    }
    return output;
}

bool close_output(const char* program, const std::string& output_name, std::FILE* output) {
    const bool failed = std::ferror(output) != 0;
    if (std::fclose(output) != 0 || failed) {
        print_error(program, "could not write the output file \"%s\"", output_name.c_str());
        return false;
    }
    return true;
}

}  // namespace cli
