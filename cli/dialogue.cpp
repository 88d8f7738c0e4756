#include "cli/dialogue.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace bem {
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
    if (!read_word(texts.name_width, input_name)) {
        std::fprintf(stderr, "%s: standard input ended before the name of the input file was given\n",
                     texts.program);
        return false;
    }
    std::fputs(texts.second_prompt, stdout);
    std::fflush(stdout);
    if (!read_word(texts.name_width, output_name)) {
        std::fprintf(stderr, "%s: standard input ended before the name of the output file was given\n",
                     texts.program);
        return false;
    }
    std::fputs(texts.after_names, stdout);
    std::fflush(stdout);
    return true;
}

bool open_run_files(const char* program, const std::string& input_name,
                    const std::string& output_name, std::FILE*& input, std::FILE*& output) {
    input = std::fopen(input_name.c_str(), "r");
    if (input == nullptr) {
        std::fprintf(stderr, "%s: cannot open the input file \"%s\": %s\n", program, input_name.c_str(),
                     std::strerror(errno));
        return false;
    }
    if (same_file(input_name, output_name)) {
        std::fprintf(stderr,
                     "%s: the output file \"%s\" is the input file \"%s\"; give another name for the "
                     "output\n",
                     program, output_name.c_str(), input_name.c_str());
        std::fclose(input);
        input = nullptr;
        return false;
    }
    output = std::fopen(output_name.c_str(), "w");
    if (output == nullptr) {
        std::fprintf(stderr, "%s: cannot create the output file \"%s\": %s\n", program,
                     output_name.c_str(), std::strerror(errno));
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
        std::fprintf(stderr, "%s: cannot open the output file \"%s\" again for the results: %s\n",
                     program, output_name.c_str(), std::strerror(errno));
    }
    return output;
}

bool close_output(const char* program, const std::string& output_name, std::FILE* output) {
    const bool failed = std::ferror(output) != 0;
    if (std::fclose(output) != 0 || failed) {
        std::fprintf(stderr, "%s: could not write the output file \"%s\"\n", program,
                     output_name.c_str());
        return false;
    }
    return true;
}

}  // namespace bem
