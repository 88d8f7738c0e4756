#include "cli/messages.hpp"

#include <cstdarg>
#include <cstdio>

namespace cli {
namespace {

bool g_quiet = false;

void print_tagged(const char* program, const char* file_name, const char* tag, const char* format,
                  va_list args) {
    std::fprintf(stderr, "%s: %s: %s: ", program, file_name, tag);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

}  // namespace

Refusal refuse(int line, const char* format, ...) {
    Refusal r;
    r.refused = true;
    r.line = line;
    va_list args;
    va_start(args, format);
    std::vsnprintf(r.text, sizeof r.text, format, args);
    va_end(args);
    return r;
}

void print_refusal(const char* program, const char* file_name, const Refusal& refusal) {
    if (refusal.line > 0) {
        std::fprintf(stderr, "%s: %s:%d: %s\n", program, file_name, refusal.line, refusal.text);
    } else {
        std::fprintf(stderr, "%s: %s: %s\n", program, file_name, refusal.text);
    }
}

void print_error(const char* program, const char* format, ...) {
    std::fprintf(stderr, "%s: ", program);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void print_warning(const char* program, const char* file_name, const char* format, ...) {
    if (g_quiet) return;
    va_list args;
    va_start(args, format);
    print_tagged(program, file_name, "warning", format, args);
    va_end(args);
}

void print_note(const char* program, const char* file_name, const char* format, ...) {
    if (g_quiet) return;
    va_list args;
    va_start(args, format);
    print_tagged(program, file_name, "note", format, args);
    va_end(args);
}

void set_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace cli
