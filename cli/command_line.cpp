/*
 * Answers the options and command-line errors common to the suite's programs, with help and
 * version on standard output and refusals on standard error. print_help returns success only after
 * standard_output_written has confirmed that the text got through. print_version only prints, so a
 * caller that wants the same assurance has to call standard_output_written afterwards.
 */
#include "cli/command_line.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cli/exit_status.hpp"
#include "cli/messages.hpp"

namespace cli {

bool is_help_option(const char* argument) {
    return std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0;
}

bool is_version_option(const char* argument) {
    return std::strcmp(argument, "-V") == 0 || std::strcmp(argument, "--version") == 0;
}

const char* suite_version() { return BEM_VERSION; }

void print_version(const char* program) { std::printf("%s (bem2d) %s\n", program, suite_version()); }

int print_help(const char* program, const char* help) {
    std::fputs(help, stdout);
    return standard_output_written(program) ? kExitSuccess : kExitRefused;
}

bool standard_output_written(const char* program) {
    // A buffered write fails only when flushed: flush first, then ask.
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && std::ferror(stdout) == 0) return true;
    // Copied before another call can change it. EIO stands in when errno is 0, so that the message
    // does not report a failure as success.
    const int reason = errno;
    print_error(program, "cannot write to standard output: %s", std::strerror(reason != 0 ? reason : EIO));
    return false;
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
