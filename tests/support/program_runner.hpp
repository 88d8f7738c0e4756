// Runs a real program the way a user does: in a working directory of its
// own, with the dialogue answers on standard input.
#pragma once

#include <string>
#include <vector>

namespace bem_test {

struct ProgramRun {
    int exit_status;         // -1 when the program did not exit normally (a signal)
    std::string out;         // standard output
    std::string err;         // standard error
    bool timed_out = false;  // killed after the time limit
};

// How long a run may take before it is killed, so that a program that
// hangs fails its test instead of stopping the suite. Generous: a run that
// works ends in well under a second.
inline constexpr int kTimeLimitSeconds = 60;

// A fresh, empty directory under the system's temporary directory.
std::string make_work_dir();

// A command (argv[0] a path, or a name looked up on PATH) with its
// arguments, standard input from the given text, in work_dir ("" for the
// test's own working directory). The command and everything it starts (a
// pipeline of "sh -c") are killed after time_limit seconds.
ProgramRun run_command(const std::vector<std::string>& argv, const std::string& work_dir, const std::string& input = "",
                       int time_limit = kTimeLimitSeconds);

// The program with no arguments: the dialogue, answered from input.
ProgramRun run_program(const std::string& program, const std::string& work_dir, const std::string& input);

// A run on the given input file text, named in.dat in a fresh directory,
// with the output file read back (has_output false when none was written).
struct InputRun {
    ProgramRun run;
    bool has_output;
    std::string output;
};
InputRun run_on_input(const std::string& program, const std::string& input,
                      const std::string& answers = "in.dat\nout.txt\n");

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);

// The folder of the conformance samples (tests/conformance), or "" when it is not there.
std::string conformance_dir();

}  // namespace bem_test
