/*
 * Reads a solver's command line, settles the two file names and hands them to the program's own
 * stages, whose return value becomes the exit status. Arguments are taken strictly from left to
 * right, and help, version or an unknown option ends the run at once, before any file name is
 * used. Two names go straight to the stages; with none the dialogue asks for them.
 */
#include "cli/solver_command.hpp"

#include <cstdio>
#include <cstring>

#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"

namespace cli {
namespace {

int print_solver_help(const char* program, const SolverHelp& help) {
    std::printf("Usage: %s [OPTION]... [INPUT OUTPUT]\n", program);
    std::fputs(help.summary, stdout);
    std::fputs(
        "Without file names the program asks for them (the dialogue).\n"
        "\n"
        "  -q, --quiet    do not print warnings and notes\n"
        "  -h, --help     display this help and exit\n"
        "  -V, --version  output version information and exit\n"
        "\n",
        stdout);
    std::fputs(help.input_file, stdout);
    std::fputs(
        "\n"
        "Exit status:\n"
        "  0   solved, report written\n"
        "  1   refused: a file could not be used or the input is not a valid problem\n"
        "  2   the system of equations was singular (the report is not to be used)\n"
        "  64  wrong command line\n"
        "\n"
        "Example:\n",
        stdout);
    // No line end in the format: the example text brings its own.
    std::printf("  %s", help.example);
    return standard_output_written(program) ? kExitSuccess : kExitRefused;
}

}  // namespace

int solver_main(int argc, char** argv, const DialogueTexts& dialogue, const SolverHelp& help, RunStages run) {
    const char* program = dialogue.program;
    const char* names[2] = {nullptr, nullptr};
    int name_count = 0;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // A lone "-" counts as a file name, and so does everything after "--", even "-q".
        const bool is_option = !options_end && argument[0] == '-' && argument[1] != '\0';
        if (is_option && std::strcmp(argument, "--") == 0) {
            options_end = true;
        } else if (is_option && is_help_option(argument)) {
            // Later arguments are not looked at: "-h -x" prints the help, while "-x -h" is refused
            // for "-x".
            return print_solver_help(program, help);
        } else if (is_option && is_version_option(argument)) {
            print_version(program);
            return kExitSuccess;
        } else if (is_option && (std::strcmp(argument, "-q") == 0 || std::strcmp(argument, "--quiet") == 0)) {
            set_quiet(true);
        } else if (is_option) {
            return usage_error(program, "unknown option '%s'", argument);
        } else {
            // Names past the second are counted but not stored: three names leave name_count at 3,
            // which the check after the loop refuses.
            if (name_count < 2) names[name_count] = argument;
            ++name_count;
        }
    }
    RunFiles files;
    if (name_count == 0) {
        if (!ask_file_names(dialogue, files.input_name, files.output_name)) return kExitRefused;
    } else if (name_count == 2) {
        files.input_name = names[0];
        files.output_name = names[1];
        files.from_arguments = true;
    } else {
        return usage_error(program, "expected an input and an output file name");
    }
    return run(files);
}

}  // namespace cli
