#include "cli/command_line.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cli/exit_status.hpp"

namespace cli {

bool is_help_option(const char* argument) {
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
}

bool is_version_option(const char* argument) {
    return std::strcmp(argument, "-V") == 0 || std::strcmp(argument, "--version") == 0;
}

const char* suite_version() { return BEM_VERSION; }

void print_version(const char* program) { std::printf("%s (bem2d) %s\n", program, suite_version()); }

int print_help(const char* help) {
    std::fputs(help, stdout);
    return kExitSuccess;
}

int usage_error(const char* program, const char* format, ...) {
    std::fprintf(stderr, "%s: ", program);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, "; try '%s --help'\n", program);
    return kExitUsage;
}

}  // namespace cli
