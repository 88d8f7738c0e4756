// bem_prepare: the driver. Command line in (a description, -o INPUT); the
// input file of the program the description names out, on standard output
// without -o. Exit status 0 when the file was written, 1 when the
// description (or a file) was refused, 64 for a wrong command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bem_prepare/prepare_problem.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "problem_files/input_file.hpp"

namespace {

constexpr const char* kProgram = "bem_prepare";

constexpr const char* kHelp =
    "Usage: bem_prepare DESCRIPTION [-o INPUT]\n"
    "\n"
    "Writes the input file of pot_const, pot_multi, pot_linear or elastic2d from a\n"
    "description of the shape and the conditions (a TOML file; the format is in\n"
    "bem_prepare/README.md): boundaries of lines, arcs, circles and polygons with\n"
    "their element counts or lengths and grading, conditions as expressions in\n"
    "x, y, nx, ny, interior points as a list, lines or grids. Each boundary is\n"
    "ordered with the region on its left and the last-node table is written.\n"
    "A description may take its geometry from a gmsh .geo or .msh file.\n"
    "\n"
    "  -o INPUT       write the input file to INPUT (default: standard output)\n"
    "  -h, --help     display this help and exit\n"
    "  -V, --version  output version information and exit\n"
    "\n"
    "Notes (elements added where pieces meet, interior points dropped) go to\n"
    "standard error, as does a refusal, with the line of the description.\n"
    "\n"
    "Exit status:\n"
    "  0   the input file was written\n"
    "  1   the description was refused, or a file could not be read or written\n"
    "  64  wrong command line\n"
    "\n"
    "Example:\n"
    "  bem_prepare plate_hole.toml -o plate.inp\n";

}  // namespace

int main(int argc, char** argv) {
    std::string description, output;
    bool have_output = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (cli::is_help_option(argv[i])) return cli::print_help(kProgram, kHelp);
        if (cli::is_version_option(argv[i])) {
            cli::print_version(kProgram);
            return cli::kExitSuccess;
        }
        if (a == "-o") {
            if (i + 1 >= argc) return cli::usage_error(kProgram, "-o needs the name of the input file to write");
            if (have_output) return cli::usage_error(kProgram, "-o is given twice");
            output = argv[++i];
            have_output = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return cli::usage_error(kProgram, "unknown option \"%s\"", a.c_str());
        } else if (description.empty()) {
            description = a;
        } else {
            return cli::usage_error(kProgram, "one description at a time; \"%s\" is a second", a.c_str());
        }
    }
    if (description.empty()) return cli::usage_error(kProgram, "no description given");

    std::ifstream in(description, std::ios::binary);
    if (!in) {
        cli::print_error(kProgram, "cannot open the description \"%s\": %s", description.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    std::ostringstream text;
    text << in.rdbuf();

    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    const std::string folder = std::filesystem::path(description).parent_path().string();
    const cli::Refusal refusal = bem_prepare::prepare_problem(text.str(), description, folder, problem, notes);
    for (const bem_prepare::Note& n : notes) {
        const std::string at = description + ":" + std::to_string(n.line);
        cli::print_note(kProgram, at.c_str(), "%s", n.text.c_str());
    }
    if (refusal.refused) {
        cli::print_refusal(kProgram, description.c_str(), refusal);
        return cli::kExitRefused;
    }
    const std::string file = problem_files::input_file(problem);
    if (!have_output) {
        std::fputs(file.c_str(), stdout);
        return std::fflush(stdout) == 0 ? cli::kExitSuccess : cli::kExitRefused;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out) {
        cli::print_error(kProgram, "cannot create the input file \"%s\": %s", output.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    out << file;
    out.close();
    if (!out) {
        cli::print_error(kProgram, "cannot write the input file \"%s\"", output.c_str());
        return cli::kExitRefused;
    }
    return cli::kExitSuccess;
}
