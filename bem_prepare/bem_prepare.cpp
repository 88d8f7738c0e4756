// bem_prepare: the driver. Command line in (a description, -o INPUT,
// --svg PICTURE); the input file of the program the description names out,
// on standard output without -o, and a picture of the prepared boundaries
// with --svg. Exit status 0 when the file was written, 1 when the
// description (or a file) was refused, 64 for a wrong command line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "bem_prepare/draw_preview.hpp"
#include "bem_prepare/prepare_problem.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/output_files.hpp"
#include "problem_files/input_file.hpp"

namespace {

// Turns one command line into at most two written files. main wraps run in handlers; run parses
// the arguments, reads the description into memory, hands the text to prepare_problem, and passes
// on the problem and layout it fills to input_file and draw_preview. No output is written until
// the description has been accepted and the output names have been checked against the description
// and against the geometry file it may name.
constexpr const char* kProgram = "bem_prepare";

constexpr const char* kHelp =
    "Usage: bem_prepare DESCRIPTION [-o INPUT] [--svg PICTURE]\n"
    "\n"
    "Writes the input file of pot_const, pot_multi, pot_linear or elastic2d from a\n"
    "description of the shape and the conditions (a TOML file; the format is in\n"
    "bem_prepare/README.md): boundaries of lines, arcs, circles, polygons and\n"
    "rectangles with their element counts or lengths and grading, conditions as\n"
    "expressions in x, y, nx, ny (per piece, per side or named once), numbers\n"
    "from [parameters], interior points as a list, lines or grids. Each boundary\n"
    "is ordered with the region on its left and the last-node table is written.\n"
    "A description may take its geometry from a gmsh .geo or .msh file.\n"
    "\n"
    "  -o INPUT       write the input file to INPUT (default: standard output)\n"
    "  --svg PICTURE  also draw the prepared boundaries to PICTURE (SVG): the\n"
    "                 element ends, the outward normals, the conditions by colour\n"
    "                 and kind, the interior points\n"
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
    "  bem_prepare plate_hole.toml -o plate.inp --svg plate.svg\n";

int run(int argc, char** argv) {
    std::string description, output, picture;
    bool have_output = false, have_picture = false;
    // An option that takes a value advances i itself, so the value is not examined as an option:
    // "-o -V" names a file called -V.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Help and version return at once, so they win over a mistake further right but not over
        // one further left: "-x -h" ends as a usage error at -x.
        if (cli::is_help_option(argv[i])) return cli::print_help(kProgram, kHelp);
        if (cli::is_version_option(argv[i])) {
            cli::print_version(kProgram);
            return cli::kExitSuccess;
        }
        if (a == "-o") {
            if (i + 1 >= argc) return cli::usage_error(kProgram, "-o needs the name of the input file to write");
            // A separate flag records that the option was seen, since an empty name would look the
            // same as no option at all.
            if (have_output) return cli::usage_error(kProgram, "-o is given twice");
            output = argv[++i];
            have_output = true;
        } else if (a == "--svg") {
            if (i + 1 >= argc) return cli::usage_error(kProgram, "--svg needs the name of the picture to write");
            if (have_picture) return cli::usage_error(kProgram, "--svg is given twice");
            picture = argv[++i];
            have_picture = true;
        } else if (a.size() > 1 && a[0] == '-') {
            // The size test lets a lone "-" through to the branches below, where it counts as an
            // ordinary file name.
            return cli::usage_error(kProgram, "unknown option \"%s\"", a.c_str());
        } else if (description.empty()) {
            // An empty argument leaves description empty, so a later name can still take its
            // place; if none follows, the check after the loop refuses.
            description = a;
        } else {
            return cli::usage_error(kProgram, "one description at a time; \"%s\" is a second", a.c_str());
        }
    }
    if (description.empty()) return cli::usage_error(kProgram, "no description given");
    // An argument of "" passes the test in the loop, because a word does follow the option; it is
    // caught here, before it is used as a file name.
    if (have_output && output.empty())
        return cli::usage_error(kProgram, "-o needs the name of the input file to write");
    if (have_picture && picture.empty())
        return cli::usage_error(kProgram, "--svg needs the name of the picture to write");

    // With an error code is_directory does not throw. A path that does not exist gives false and
    // goes on to the open below, which reports the reason. Directories are tested apart because
    // some systems let a stream open one and fail only on reading.
    std::error_code error;
    if (std::filesystem::is_directory(description, error)) {
        cli::print_error(kProgram, "cannot read the description \"%s\": it is a directory", description.c_str());
        return cli::kExitRefused;
    }
    // Binary mode hands the bytes over unchanged, without translation of line ends.
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        cli::print_error(kProgram, "cannot open the description \"%s\": %s", description.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    std::ostringstream text;
    // An empty file inserts no characters, which sets the fail bit of text only; str() then gives
    // an empty string, and prepare_problem gets to judge it.
    text << in.rdbuf();
    if (in.bad()) {
        cli::print_error(kProgram, "cannot read the description \"%s\"", description.c_str());
        return cli::kExitRefused;
    }
    // An output never replaces an input, nor another output.
    std::vector<cli::NamedFile> outputs;
    // Only named outputs enter the list; standard output has no name to compare.
    if (have_output) outputs.push_back({"the input file", output});
    if (have_picture) outputs.push_back({"the picture", picture});
    if (!cli::outputs_are_apart(kProgram, {{"the description", description}}, outputs)) return cli::kExitRefused;

    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    bem_prepare::Description d;
    bem_prepare::Layout layout;
    // "plates/hole.toml" gives "plates"; a bare "hole.toml" gives an empty string.
    const std::string folder = std::filesystem::path(description).parent_path().string();
    const cli::Refusal refusal =
        bem_prepare::prepare_problem(text.str(), description, folder, problem, notes, {}, d, layout);
    // Notes are printed before the refusal is looked at, so those gathered on the way to a refusal
    // still appear. The prefix reads like "plate.toml:12".
    for (const bem_prepare::Note& n : notes) {
        const std::string at = description + ":" + std::to_string(n.line);
        cli::print_note(kProgram, at.c_str(), "%s", n.text.c_str());
    }
    if (refusal.refused) {
        cli::print_refusal(kProgram, description.c_str(), refusal);
        return cli::kExitRefused;
    }
    // The geometry file's name comes from the description, so this second comparison has to wait
    // until prepare_problem has filled d.
    if (!d.geometry_path.empty() &&
        !cli::outputs_are_apart(kProgram, {{"the geometry file", d.geometry_path}}, outputs))
        return cli::kExitRefused;
    // The text is complete in memory before any output is opened. The picture goes first: if it
    // cannot be written, the input file is left unwritten too.
    const std::string file = problem_files::input_file(problem);
    if (have_picture && !cli::write_whole_file(kProgram, picture, bem_prepare::draw_preview(d, layout, problem)))
        return cli::kExitRefused;
    if (!have_output) {
        std::fputs(file.c_str(), stdout);
        // fputs may only fill a buffer, so a full disk can show up as late as the flush. ferror
        // also catches a failure that happened earlier in the writing.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            cli::print_error(kProgram, "cannot write the input file to standard output: %s", std::strerror(errno));
            return cli::kExitRefused;
        }
        return cli::kExitSuccess;
    }
    return cli::write_whole_file(kProgram, output, file) ? cli::kExitSuccess : cli::kExitRefused;
}

}  // namespace

int main(int argc, char** argv) {
    // Memory exhaustion and a file system's refusal of a name are refusals,
    // never an abort.
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        cli::print_error(kProgram, "not enough memory to prepare the problem");
    } catch (const std::filesystem::filesystem_error& e) {
        cli::print_error(kProgram, "cannot use the file \"%s\": %s", e.path1().c_str(), e.code().message().c_str());
    } catch (const std::length_error&) {
        // Strings and vectors throw length_error when asked to grow beyond their greatest size, so
        // it is reported like exhausted memory.
        cli::print_error(kProgram, "not enough memory to prepare the problem");
    }
    // Each handler above falls through to here, so a caught exception ends with the same status as
    // a refused description.
    return cli::kExitRefused;
}
