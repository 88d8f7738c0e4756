// bem_prepare: the driver. Command line in (a description, -o INPUT,
// --svg PICTURE); the input file of the program the description names out,
// on standard output without -o, and a picture of the prepared boundaries
// with --svg. Exit status 0 when the file was written, 1 when the
// description (or a file) was refused, 64 for a wrong command line.
#include <sys/stat.h>
#include <unistd.h>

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
#include "problem_files/input_file.hpp"

namespace {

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

// Whether `output` names the file `input` (by any path, a link included).
bool same_file(const std::string& input, const std::string& output) {
    struct stat a {}, b {};
    if (::stat(input.c_str(), &a) != 0 || ::stat(output.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes `text` to `name` whole or not at all: into a new file beside it,
// renamed over it once complete. False, with the message, on a failure.
bool write_whole(const std::string& name, const std::string& text, const char* what) {
    const std::filesystem::path target(name);
    std::string temporary =
        (target.parent_path().empty() ? std::string(".") : target.parent_path().string()) + "/.bem_prepare.XXXXXX";
    std::vector<char> buffer(temporary.begin(), temporary.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        cli::print_error(kProgram, "cannot create the %s \"%s\": %s", what, name.c_str(), std::strerror(errno));
        return false;
    }
    temporary = buffer.data();
    std::FILE* out = ::fdopen(fd, "wb");
    bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    int error = errno;
    if (out != nullptr) {
        if (std::fflush(out) != 0 && written) {
            written = false;
            error = errno;
        }
        if (std::fclose(out) != 0 && written) {
            written = false;
            error = errno;
        }
    } else {
        ::close(fd);
    }
    // The mode a new file would have had.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (written && ::chmod(temporary.c_str(), 0666 & ~mask) != 0) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), name.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::remove(temporary.c_str());
        cli::print_error(kProgram, "cannot write the %s \"%s\": %s", what, name.c_str(), std::strerror(error));
    }
    return written;
}

int run(int argc, char** argv) {
    std::string description, output, picture;
    bool have_output = false, have_picture = false;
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
        } else if (a == "--svg") {
            if (i + 1 >= argc) return cli::usage_error(kProgram, "--svg needs the name of the picture to write");
            if (have_picture) return cli::usage_error(kProgram, "--svg is given twice");
            picture = argv[++i];
            have_picture = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return cli::usage_error(kProgram, "unknown option \"%s\"", a.c_str());
        } else if (description.empty()) {
            description = a;
        } else {
            return cli::usage_error(kProgram, "one description at a time; \"%s\" is a second", a.c_str());
        }
    }
    if (description.empty()) return cli::usage_error(kProgram, "no description given");
    if (have_output && output.empty()) return cli::usage_error(kProgram, "-o needs the name of the input file to write");
    if (have_picture && picture.empty()) return cli::usage_error(kProgram, "--svg needs the name of the picture to write");
    if (have_output && have_picture && output == picture)
        return cli::usage_error(kProgram, "-o and --svg name the same file \"%s\"", output.c_str());

    std::error_code error;
    if (std::filesystem::is_directory(description, error)) {
        cli::print_error(kProgram, "cannot read the description \"%s\": it is a directory", description.c_str());
        return cli::kExitRefused;
    }
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        cli::print_error(kProgram, "cannot open the description \"%s\": %s", description.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        cli::print_error(kProgram, "cannot read the description \"%s\"", description.c_str());
        return cli::kExitRefused;
    }
    // An output never replaces an input.
    for (const auto& [name, option] : {std::pair{output, "-o"}, std::pair{picture, "--svg"}}) {
        if (!name.empty() && same_file(description, name)) {
            cli::print_error(kProgram, "%s \"%s\" names the description \"%s\"; give another name", option,
                             name.c_str(), description.c_str());
            return cli::kExitRefused;
        }
    }

    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    bem_prepare::Description d;
    bem_prepare::Layout layout;
    const std::string folder = std::filesystem::path(description).parent_path().string();
    const cli::Refusal refusal =
        bem_prepare::prepare_problem(text.str(), description, folder, problem, notes, {}, d, layout);
    for (const bem_prepare::Note& n : notes) {
        const std::string at = description + ":" + std::to_string(n.line);
        cli::print_note(kProgram, at.c_str(), "%s", n.text.c_str());
    }
    if (refusal.refused) {
        cli::print_refusal(kProgram, description.c_str(), refusal);
        return cli::kExitRefused;
    }
    if (!d.geometry_path.empty()) {
        for (const auto& [name, option] : {std::pair{output, "-o"}, std::pair{picture, "--svg"}}) {
            if (!name.empty() && same_file(d.geometry_path, name)) {
                cli::print_error(kProgram, "%s \"%s\" names the geometry file \"%s\"; give another name", option,
                                 name.c_str(), d.geometry_file.c_str());
                return cli::kExitRefused;
            }
        }
    }
    const std::string file = problem_files::input_file(problem);
    if (have_picture && !write_whole(picture, bem_prepare::draw_preview(d, layout, problem), "picture"))
        return cli::kExitRefused;
    if (!have_output) {
        std::fputs(file.c_str(), stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            cli::print_error(kProgram, "cannot write the input file to standard output: %s", std::strerror(errno));
            return cli::kExitRefused;
        }
        return cli::kExitSuccess;
    }
    return write_whole(output, file, "input file") ? cli::kExitSuccess : cli::kExitRefused;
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
        cli::print_error(kProgram, "cannot use the file \"%s\": %s", e.path1().c_str(),
                         e.code().message().c_str());
    } catch (const std::length_error&) {
        cli::print_error(kProgram, "not enough memory to prepare the problem");
    }
    return cli::kExitRefused;
}
