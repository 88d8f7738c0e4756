// The command-line convention shared by every program of the suite:
// -h/--help prints the program's help text, -V/--version its name and the
// suite's version, both on standard output with exit status 0; a wrong
// command line gets one line on standard error,
//     program: message; try 'program --help'
// and the exit status kExitUsage.
#pragma once

namespace cli {

bool is_help_option(const char* argument);
bool is_version_option(const char* argument);

// "pot_const (bem2d) 0.1"
void print_version(const char* program);

// Prints help (the whole text, as given) and returns kExitSuccess, or,
// when standard output cannot take it (a full disk, /dev/full), says so
// and returns kExitRefused, as a failed write is an error.
int print_help(const char* program, const char* help);

// Whether everything written to standard output reached it; when not, the
// reason is printed ("program: cannot write to standard output: ...").
bool standard_output_written(const char* program);

// Prints the usage refusal and returns kExitUsage.
int usage_error(const char* program, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The suite's version, from the build ("0.1").
const char* suite_version();

}  // namespace cli
