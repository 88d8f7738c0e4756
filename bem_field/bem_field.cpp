// bem_field: the solution of a problem of any of the four programs, at any
// points of its region, accurate up to the boundary. The input file is
// read, checked and solved by the program's own stages; the field is then
// evaluated at the points asked for and written as CSV, an SVG map or VTK
// ImageData, and the boundary totals printed.
// Exit status: 0 done; 1 refused (the input, a points file, or an output
// that cannot be written); 2 singular system (nothing written); 64 a wrong
// command line.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "bem_field/check_memory.hpp"
#include "bem_field/command_line.hpp"
#include "bem_field/continuous_boundary.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/grid_spec.hpp"
#include "bem_field/open_input.hpp"
#include "bem_field/point_set.hpp"
#include "bem_field/read_solution.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stress_measures.hpp"
#include "bem_field/totals.hpp"
#include "bem_field/write_csv.hpp"
#include "bem_field/write_field_svg.hpp"
#include "bem_field/write_vti.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/output_files.hpp"
#include "problem_files/plane_stress.hpp"

namespace {

using namespace bem_field;

// The defaults stated here are set in run: quantity 0 (u) for the potential programs and 5
// (von_mises) for elastic2d. The exit statuses are those run and main return, so text and code
// have to change together.
constexpr const char* kHelp =
    "Usage: bem_field PROGRAM INPUT [points] [outputs]\n"
    "\n"
    "Solves the problem in INPUT, an input file of PROGRAM (pot_const, pot_multi,\n"
    "pot_linear or elastic2d), with that program's own stages, and evaluates the\n"
    "solution anywhere in the region, accurately up to the boundary. With PROGRAM\n"
    "bem_solve, INPUT is a solution file of bem_solve (its --solution), evaluated\n"
    "as it stands.\n"
    "\n"
    "Points (one of):\n"
    "  --points FILE               `x y` a line; # starts a comment\n"
    "  --line X1 Y1 X2 Y2 N        N points from (X1,Y1) to (X2,Y2), ends included\n"
    "  --grid NX NY                NX by NY points over the region's bounding box\n"
    "                              (exterior problem: twice the boundary's box)\n"
    "  --box XMIN YMIN XMAX YMAX   the grid's box instead\n"
    "\n"
    "Outputs (any combination):\n"
    "  --csv FILE       one row a point: x,y,inside,u,qx,qy (elastic2d:\n"
    "                   x,y,inside,ux,uy,sxx,sxy,syy,von_mises); - for standard output\n"
    "  -o FILE.svg      map of one quantity over the grid (needs --grid)\n"
    "  --quantity NAME  the quantity of the map (default u, elastic2d von_mises)\n"
    "  --vtk FILE.vti   the grid as VTK XML ImageData (needs --grid)\n"
    "  --totals         per boundary the net flux int q ds (elastic2d: the resultant\n"
    "                   force int t ds and its moment about the origin)\n"
    "\n"
    "elastic2d:\n"
    "  --stress-measures  also s1, s2, angle, max_shear, tresca, s_tangent (CSV, VTK);\n"
    "                     any of them can be the map's --quantity\n"
    "  --plane-stress     sigma_z = 0 in von_mises and tresca (a thin plate; the\n"
    "                     default when the input's title ends with [plane stress])\n"
    "\n"
    "  --continuous     evaluate constant elements' values as linear between the\n"
    "                   nodes (no spikes at the element ends)\n"
    "  --threads N      worker threads (default: one per hardware thread)\n"
    "  -q, --quiet      no warnings or notes about the problem\n"
    "  -h, --help       show this text\n"
    "  -V, --version    show the version\n"
    "\n"
    "The problem is checked as its program checks it, with the same refusals and\n"
    "warnings.\n"
    "\n"
    "inside is 1 in the region and on its boundary (points nearer than 1e-6 of an\n"
    "element length get the boundary values), 0 outside, where values are nan.\n"
    "Stresses are plane strain; von_mises takes sigma_z = nu (sigma_x + sigma_y),\n"
    "or 0 in plane stress (its column then named von_mises_plane_stress).\n"
    "\n"
    "Exit status:\n"
    "  0   done\n"
    "  1   refused input, or a file that cannot be used\n"
    "  2   singular system (the solver's message; nothing is written)\n"
    "  64  wrong command line\n"
    "\n"
    "Example:\n"
    "  bem_field pot_multi annulus.dat --grid 200 200 -o annulus.svg --totals\n";

// The boundary of a solution file of bem_solve; its status as
// solve_boundary's, the refusal printed.
int read_solution_file(const std::string& name, SolvedBoundary& boundary) {
    // A failed open is reported with errno, which is read before any other call could overwrite
    // it.
    std::FILE* in = std::fopen(name.c_str(), "r");
    if (in == nullptr) {
        cli::print_error(kProgram, "cannot open the input file \"%s\": %s", name.c_str(), std::strerror(errno));
        return cli::kExitRefused;
    }
    // The stream is closed before the refusal is examined, so the refused and the accepted file
    // both release it. The caller receives a status in the same form as from solve_boundary and
    // handles the two sources alike.
    const cli::Refusal r = read_solution(in, boundary);
    std::fclose(in);
    if (r.refused) {
        cli::print_refusal(kProgram, name.c_str(), r);
        return cli::kExitRefused;
    }
    return cli::kExitSuccess;
}

// The input's title line, for the map.
std::string title_of(const std::string& input) {
    // The input is opened a second time just for its first line. The title is a label, so a file
    // that cannot be opened or an empty first line falls back to the file name instead of failing
    // the run.
    std::FILE* in = std::fopen(input.c_str(), "rb");
    if (in == nullptr) return input;
    std::string line;
    // c stays an int so that EOF differs from every byte value. The bound of 4096 characters keeps
    // a file without line ends from being read whole into the title.
    for (int c = std::getc(in); c != EOF && c != '\n' && line.size() < 4096; c = std::getc(in)) {
        line += static_cast<char>(c);
    }
    std::fclose(in);
    // Binary mode keeps the carriage return of a CRLF file: "Annulus\r\n" gives "Annulus". A line
    // holding just "\r" becomes empty here and so yields the file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.empty() ? input : line;
}

// The points of a points file; false, with the message, when refused.
bool read_points_file(const std::string& name, PointSet& points) {
    std::FILE* in = std::fopen(name.c_str(), "rb");
    if (in == nullptr) {
        cli::print_error(kProgram, "cannot open the points file \"%s\": %s", name.c_str(), std::strerror(errno));
        return false;
    }
    // As with the solution file, the stream is closed first and the verdict given after. On false
    // the caller returns at once and does not use the points.
    const cli::Refusal r = read_points(in, points);
    std::fclose(in);
    if (r.refused) cli::print_refusal(kProgram, name.c_str(), r);
    return !r.refused;
}

// The CSV to standard output or to its file, whole or not at all.
bool write_csv_output(const std::string& name, Family family, const PointSet& points, const FieldValues& field,
                      int threads) {
    if (name == "-") {
        // The rows are written before the stream is checked, and the check stands first in the
        // conjunction so that it runs, and can report, even when write_csv has returned false.
        const bool written = write_csv(stdout, family, points, field, threads);
        return cli::standard_output_written(kProgram) && written;
    }
    cli::OutputFile out;
    if (!cli::open_output(kProgram, name, out)) return false;
    write_csv(out.file, family, points, field, threads);
    return cli::close_output(kProgram, out, true);
}

// Carries one parsed command line through its stages: names compared, memory estimated, boundary
// solved or read, points formed, field evaluated, outputs written, totals printed. Each stage
// returns an exit status on failure, so the cheap refusals come before the solve and the solve
// comes before the first output.
int run(const Options& o) {
    // Nothing is read or written before the outputs are known to be apart
    // from the inputs and from one another.
    std::vector<cli::NamedFile> inputs = {{"the input file", o.input}};
    // The points file counts as an input just when it is the source of the points; otherwise its
    // name plays no part in the comparison.
    if (o.source == PointSource::file) inputs.push_back({"the points file", o.points_file});
    std::vector<cli::NamedFile> outputs;
    // "-" is standard output, not a file name, so it is left out of the comparison.
    if (!o.csv.empty() && o.csv != "-") outputs.push_back({"the CSV file", o.csv});
    if (!o.svg.empty()) outputs.push_back({"the map", o.svg});
    if (!o.vtk.empty()) outputs.push_back({"the VTK file", o.vtk});
    if (!cli::outputs_are_apart(kProgram, inputs, outputs)) return cli::kExitRefused;

    // The points that are counted on the command line are checked against
    // the memory before anything is computed.
    // A solution file names its program inside: counted as the largest.
    const Family family = o.from_solution ? Family::elastic : family_of(o.program);
    // Both factors are widened before they are multiplied: 100000 by 100000 is 10000000000 points,
    // beyond a 32-bit int. A points file gives 0 because its count is unknown until it is read,
    // and the memory check is then skipped.
    const std::size_t counted = o.source == PointSource::line ? static_cast<std::size_t>(o.count)
                                : o.source == PointSource::grid
                                    ? static_cast<std::size_t>(o.nx) * static_cast<std::size_t>(o.ny)
                                    : 0;
    if (counted > 0) {
        // hardware_concurrency may return 0 when the number is unknown, and one thread is then
        // assumed. The count matters because the estimate adds a fixed amount for each worker.
        const unsigned hardware = std::thread::hardware_concurrency();
        const int threads = o.threads > 0 ? o.threads : static_cast<int>(hardware > 0 ? hardware : 1);
        // An index at or above kElasticQuantities names a derived stress measure, so a map of one
        // is charged for those extra values even without --stress-measures.
        const cli::Refusal r =
            check_memory(counted, family,
                         OutputsAsked{!o.svg.empty(), !o.vtk.empty(),
                                      o.stress_measures || quantity_index(family, o.quantity) >= kElasticQuantities},
                         threads, memory_available());
        if (r.refused) {
            cli::print_error(kProgram, "%s", r.text);
            return cli::kExitRefused;
        }
    }

    SolvedBoundary boundary;
    const int status =
        o.from_solution ? read_solution_file(o.input, boundary) : solve_boundary(o.program, o.input, boundary);
    // A singular system leaves here with its own status, before any output has been opened.
    if (status != cli::kExitSuccess) return status;
    // The family is tested first, so a potential problem does not reopen its input for the title.
    // For elastic2d either the option or the title's mark is enough, and the flag has to be set
    // before the field is evaluated.
    boundary.plane_stress =
        boundary.family == Family::elastic && (o.plane_stress || problem_files::marks_plane_stress(title_of(o.input)));
    // A solution file reveals its family only once it is read, so the name of the quantity can be
    // judged no earlier than this. A negative index means that the family has no such quantity.
    if (o.from_solution && !o.quantity.empty() && quantity_index(boundary.family, o.quantity) < 0) {
        return cli::usage_error(kProgram, "unknown quantity \"%s\" for %s", o.quantity.c_str(),
                                problem_files::program_name(boundary.program));
    }

    PointSet points;
    GridSpec grid;
    if (o.source == PointSource::file) {
        if (!read_points_file(o.points_file, points)) return cli::kExitRefused;
    } else if (o.source == PointSource::line) {
        line_points(o.line[0], o.line[1], o.line[2], o.line[3], o.count, points);
    } else if (o.source == PointSource::grid) {
        // region_box supplies the counts as well as a default box; --box replaces just the four
        // limits. The grid is kept because the map and the ImageData must describe the same layout
        // as the points formed from it.
        grid = region_box(boundary, o.nx, o.ny);
        if (o.has_box) {
            grid.xmin = o.box[0];
            grid.ymin = o.box[1];
            grid.xmax = o.box[2];
            grid.ymax = o.box[3];
        }
        grid_points(grid.xmin, grid.ymin, grid.xmax, grid.ymax, grid.nx, grid.ny, points);
    }

    // Without a point source there is no field to evaluate, and a run for the totals alone goes
    // straight on to them.
    if (o.source != PointSource::none) {
        // First end points suffice for the extent: on a closed boundary each element's second end
        // is the first of the next. The dereferences below need at least one element.
        const auto [xmin, xmax] = std::minmax_element(boundary.x1.begin(), boundary.x1.end());
        const auto [ymin, ymax] = std::minmax_element(boundary.y1.begin(), boundary.y1.end());
        const cli::Refusal far = check_point_range(*xmin, *ymin, *xmax, *ymax, points);
        if (far.refused) {
            const std::string where = o.source == PointSource::file   ? o.points_file
                                      : o.source == PointSource::line ? std::string("--line")
                                                                      : std::string("--grid");
            cli::print_refusal(kProgram, where.c_str(), far);
            return cli::kExitRefused;
        }
        // The continuous reconstruction is what is evaluated; the stress
        // measures and the map take the boundary as solved.
        const SolvedBoundary smooth = o.continuous ? continuous_boundary(boundary) : SolvedBoundary{};
        // The conditional selects one of two existing boundaries by reference. Without
        // --continuous, smooth is an empty placeholder that is not evaluated.
        FieldValues field = evaluate_field(o.continuous ? smooth : boundary, points.x, points.y, o.threads);
        // Index 5 is the von Mises stress, the last value boundary_values fills for elastic2d, and
        // index 0 is the potential u.
        const int map_quantity = o.quantity.empty() ? (boundary.family == Family::elastic ? 5 : 0)
                                                    : quantity_index(boundary.family, o.quantity);
        // This has to precede the three outputs, since they read the same field. A map of a
        // derived measure needs the values even when --stress-measures was not given.
        if (boundary.family == Family::elastic && (o.stress_measures || map_quantity >= kElasticQuantities))
            add_stress_measures(boundary, points.x, points.y, field);
        // The outputs are written in turn and the first failure ends the run, so a CSV already
        // finished stays when the map or the VTK file then fails.
        if (!o.csv.empty() && !write_csv_output(o.csv, boundary.family, points, field, o.threads))
            return cli::kExitRefused;
        if (!o.svg.empty()) {
            if (!cli::write_whole_file(kProgram, o.svg,
                                       write_field_svg(boundary, grid, field, map_quantity, title_of(o.input)))) {
                return cli::kExitRefused;
            }
        }
        if (!o.vtk.empty() && !cli::write_whole_file(kProgram, o.vtk, write_vti(boundary.family, grid, field))) {
            return cli::kExitRefused;
        }
    }
    // The totals come from the boundary as solved, even with --continuous. They are printed last,
    // so with --csv - they follow the rows on standard output.
    if (o.totals) {
        write_totals(stdout, boundary, totals(boundary));
        if (!cli::standard_output_written(kProgram)) return cli::kExitRefused;
    }
    return cli::kExitSuccess;
}

}  // namespace

// Help and version are answered before the parse error is looked at, so either wins over an error
// recorded with it.
int main(int argc, char** argv) {
    const Options o = parse_command_line(argc, argv);
    if (o.help) return cli::print_help(kProgram, kHelp);
    if (o.version) {
        cli::print_version(kProgram);
        return cli::kExitSuccess;
    }
    if (!o.error.empty()) return cli::usage_error(kProgram, "%s", o.error.c_str());
    // Set before run, because the warnings to be silenced arise while the problem is checked and
    // solved.
    cli::set_quiet(o.quiet);
    try {
        return run(o);
    } catch (const std::bad_alloc&) {
        // A points file of more points than memory holds, or memory taken
        // by others meanwhile: a refusal, never a signal.
        cli::print_error(kProgram, "out of memory: the points asked for need more than this run may use");
        return cli::kExitRefused;
    }
}
