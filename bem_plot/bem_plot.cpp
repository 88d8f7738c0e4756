// bem_plot: the driver. Command line in (a report file, -o FILE.svg,
// --vtk FILE.vtp); the SVG picture and/or the VTK file out. Exit status 0
// when every file asked for was written, 1 when a report cannot be read or
// a file cannot be written, 64 for a wrong command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "bem_plot/read_report.hpp"
#include "bem_plot/write_svg.hpp"
#include "bem_plot/write_vtk.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/output_files.hpp"
#include "problem_files/plane_stress.hpp"

namespace {

constexpr const char* kHelp =
    "Usage: bem_plot REPORT [-o FILE.svg] [--vtk FILE.vtp] [--plane-stress]\n"
    "\n"
    "Draws a problem and its results from the output file (echo and report) of\n"
    "pot_const, pot_multi, pot_linear or elastic2d; the program is recognised\n"
    "from the report's headings.\n"
    "\n"
    "  -o FILE.svg     write the picture here (default: REPORT with .svg in place\n"
    "                  of its extension, unless only --vtk is given)\n"
    "  --vtk FILE.vtp  also write the data as VTK XML PolyData, for ParaView\n"
    "  --plane-stress  elastic2d: a plate in plane stress, sigma_z = 0 in the von\n"
    "                  Mises stress (the default when the title ends with\n"
    "                  [plane stress])\n"
    "  -h, --help      display this help and exit\n"
    "  -V, --version   output version information and exit\n"
    "\n"
    "The picture shows the boundary: every element with an arrow in its\n"
    "direction and its number, the outward normals, the nodes coloured by what\n"
    "is prescribed there (potential or flux; displacement or traction per\n"
    "direction), the region to the left of the elements shaded. Interior points\n"
    "are coloured by the potential (elastic2d: by the von Mises stress, plane\n"
    "strain) with a colour bar, and carry the flux (displacement) as arrows;\n"
    "for elastic2d the deformed boundary is drawn at a stated magnification.\n"
    "Charts show the boundary values against the node number.\n"
    "\n"
    "Exit status:\n"
    "  0   every file asked for was written\n"
    "  1   the report could not be read, or a file could not be written\n"
    "  64  wrong command line\n"
    "\n"
    "Example:\n"
    "  bem_plot annulus.out -o annulus.svg --vtk annulus.vtp\n";

// The fields hold only what the command line said, apart from svg, which may get a default name.
// An empty svg or vtk means that this output is not wanted, and a non-empty error means the
// command line is wrong, so main has to test error before it uses the names.
struct Arguments {
    std::string report, svg, vtk;
    bool help = false;
    bool version = false;
    bool plane_stress = false;
    std::string error;
};

// Walks the arguments once from left to right and returns at the first mistake, so options after
// it are not looked at. Help or version seen before the mistake stays set, and main honours both
// ahead of the error.
Arguments parse_arguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            a.help = true;
        } else if (arg == "-V" || arg == "--version") {
            a.version = true;
        } else if (arg == "-o" || arg == "--vtk") {
            // The file name is the next argument, so there must be one left before the index moves
            // on. It is taken whatever it looks like: in "-o -x.svg" the picture goes to -x.svg,
            // which is not read as an option.
            if (i + 1 >= argc) {
                a.error = arg + " needs a file name";
                return a;
            }
            (arg == "-o" ? a.svg : a.vtk) = argv[++i];
        } else if (arg == "--plane-stress") {
            a.plane_stress = true;
        } else if (!arg.empty() && arg[0] == '-') {
            // A lone "-" ends up here as well, so it does not stand for standard input. An empty
            // argument passes this test and is treated as a report name, which then counts as no
            // report given.
            a.error = "unknown option '" + arg + "'";
            return a;
        } else if (a.report.empty()) {
            a.report = arg;
        } else {
            a.error = "more than one report given (" + a.report + ", " + arg + ")";
            return a;
        }
    }
    // Help and version need no report, so a missing one is an error only without them.
    if (!a.help && !a.version && a.report.empty()) a.error = "no report given";
    // The default picture name applies only when neither output was named; with --vtk alone svg
    // stays empty and no picture is written. The last dot counts as the start of an extension only
    // when it comes after the last slash: runs/a.out gives runs/a.svg, while runs.d/a has its dot
    // in the directory and gives runs.d/a.svg.
    if (a.svg.empty() && a.vtk.empty() && !a.report.empty()) {
        const auto slash = a.report.find_last_of('/');
        const auto dot = a.report.find_last_of('.');
        const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        a.svg = (has_ext ? a.report.substr(0, dot) : a.report) + ".svg";
    }
    return a;
}

// No report of the programs comes near this size (one at full capacity is
// a few tens of kilobytes); a longer file (/dev/zero) is refused once this
// much is read, never held whole.
constexpr std::size_t kLongestReport = 64u << 20;

// The report's text; false, with the message, when it cannot be read.
bool read_whole_report(const std::string& name, std::string& text) {
    std::FILE* in = std::fopen(name.c_str(), "rb");
    if (in == nullptr) {
        cli::print_error("bem_plot", "cannot open %s: %s", name.c_str(), std::strerror(errno));
        return false;
    }
    text.clear();
    char block[1 << 16];
    std::size_t got = 0;
    // A count of zero ends the loop both at the end of the file and on a read error; ferror tells
    // the two apart afterwards.
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        text.append(block, got);
        // The test follows the append, so the text can exceed the limit of 67108864 bytes by at
        // most one block of 65536 before the file is given up.
        if (text.size() > kLongestReport) {
            std::fclose(in);
            cli::print_error("bem_plot", "%s: longer than %zu bytes, which no report is", name.c_str(), kLongestReport);
            return false;
        }
    }
    const bool failed = std::ferror(in) != 0;
    // errno is saved before fclose, which may change it, so that the message gives the reason of
    // the failed read.
    const int reason = errno;
    std::fclose(in);
    if (failed) {
        cli::print_error("bem_plot", "cannot read %s: %s", name.c_str(), std::strerror(reason));
        return false;
    }
    return true;
}

}  // namespace

// Everything that can be refused without touching a file comes first, then the report is read and
// parsed in full, and only then is any output written. A report that is refused therefore leaves
// existing output files as they were.
int main(int argc, char** argv) {
    const Arguments args = parse_arguments(argc, argv);
    if (args.help) return cli::print_help("bem_plot", kHelp);
    if (args.version) {
        cli::print_version("bem_plot");
        return cli::kExitSuccess;
    }
    if (!args.error.empty()) return cli::usage_error("bem_plot", "%s", args.error.c_str());
    // Before anything is read or written: no output may replace the report
    // or the other output (REPORT.svg without -o is the report itself).
    std::vector<cli::NamedFile> outputs;
    if (!args.svg.empty()) outputs.push_back({"the picture", args.svg});
    if (!args.vtk.empty()) outputs.push_back({"the VTK file", args.vtk});
    if (!cli::outputs_are_apart("bem_plot", {{"the report", args.report}}, outputs)) return 1;
    std::string text;
    if (!read_whole_report(args.report, text)) return 1;
    bem_plot::ReadOutcome read = bem_plot::read_report(text);
    if (!read.ok) {
        std::cerr << "bem_plot: " << args.report << ": " << read.error << "\n";
        return 1;
    }
    // The option and the title mark each suffice to select plane stress. For the potential
    // programs the flag keeps its default of false, so --plane-stress is accepted there without
    // effect. It must be set before the writers run, since sigma_z_ratio reads it from the report.
    if (problem_files::elastic(read.report.program))
        read.report.plane_stress = args.plane_stress || problem_files::marks_plane_stress(read.report.title);
    // The picture is written before the VTK file. If it fails, the VTK file is not attempted; if
    // the VTK file fails, the picture already written stays, and the exit status is 1 either way.
    if (!args.svg.empty() && !cli::write_whole_file("bem_plot", args.svg, bem_plot::write_svg(read.report))) return 1;
    if (!args.vtk.empty() && !cli::write_whole_file("bem_plot", args.vtk, bem_plot::write_vtk(read.report))) return 1;
    return 0;
}
