// bem_field: the solution of a problem of any of the four programs, at any
// points of its region, accurate up to the boundary. The input file is
// read, checked and solved by the program's own stages; the field is then
// evaluated at the points asked for and written as CSV, an SVG map or VTK
// ImageData, and the boundary totals printed.
// Exit status: 0 done; 1 refused (the input, a points file, or an output
// that cannot be written); 2 singular system (nothing written); 64 a wrong
// command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "bem_field/command_line.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/grid_spec.hpp"
#include "bem_field/open_input.hpp"
#include "bem_field/point_set.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/totals.hpp"
#include "bem_field/write_csv.hpp"
#include "bem_field/write_field_svg.hpp"
#include "bem_field/write_vti.hpp"
#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"

namespace {

using namespace bem_field;

constexpr const char* kHelp =
    "Usage: bem_field PROGRAM INPUT [points] [outputs]\n"
    "\n"
    "Solves the problem in INPUT, an input file of PROGRAM (pot_const, pot_multi,\n"
    "pot_linear or elastic2d), with that program's own stages, and evaluates the\n"
    "solution anywhere in the region, accurately up to the boundary.\n"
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
    "Stresses are plane strain; von_mises takes sigma_z = nu (sigma_x + sigma_y).\n"
    "\n"
    "Exit status:\n"
    "  0   done\n"
    "  1   refused input, or a file that cannot be used\n"
    "  2   singular system (the solver's message; nothing is written)\n"
    "  64  wrong command line\n"
    "\n"
    "Example:\n"
    "  bem_field pot_multi annulus.dat --grid 200 200 -o annulus.svg --totals\n";

bool read_file(const std::string& name, std::string& text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool write_file(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        cli::print_error(kProgram, "cannot write the file \"%s\"", name.c_str());
        return false;
    }
    return true;
}

// The input's title line, for the map.
std::string title_of(const std::string& input) {
    std::string text;
    if (!read_file(input, text)) return input;
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.empty() ? input : line;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse_command_line(argc, argv);
    if (o.help) return cli::print_help(kProgram, kHelp);
    if (o.version) {
        cli::print_version(kProgram);
        return cli::kExitSuccess;
    }
    if (!o.error.empty()) return cli::usage_error(kProgram, "%s", o.error.c_str());
    cli::set_quiet(o.quiet);

    SolvedBoundary boundary;
    const int status = solve_boundary(o.program, o.input, boundary);
    if (status != cli::kExitSuccess) return status;

    PointSet points;
    GridSpec grid;
    if (o.source == PointSource::file) {
        std::string text;
        if (!read_file(o.points_file, text)) {
            cli::print_error(kProgram, "cannot open the points file \"%s\": %s", o.points_file.c_str(),
                             std::strerror(errno));
            return cli::kExitRefused;
        }
        const cli::Refusal r = read_points(text, points);
        if (r.refused) {
            cli::print_refusal(kProgram, o.points_file.c_str(), r);
            return cli::kExitRefused;
        }
    } else if (o.source == PointSource::line) {
        line_points(o.line[0], o.line[1], o.line[2], o.line[3], o.count, points);
    } else if (o.source == PointSource::grid) {
        grid = region_box(boundary, o.nx, o.ny);
        if (o.has_box) {
            grid.xmin = o.box[0];
            grid.ymin = o.box[1];
            grid.xmax = o.box[2];
            grid.ymax = o.box[3];
        }
        grid_points(grid.xmin, grid.ymin, grid.xmax, grid.ymax, grid.nx, grid.ny, points);
    }

    if (o.source != PointSource::none) {
        const FieldValues field = evaluate_field(boundary, points.x, points.y, o.threads);
        if (!o.csv.empty()) {
            std::FILE* out = o.csv == "-" ? stdout : std::fopen(o.csv.c_str(), "w");
            if (out == nullptr) {
                cli::print_error(kProgram, "cannot create the file \"%s\": %s", o.csv.c_str(), std::strerror(errno));
                return cli::kExitRefused;
            }
            bool ok = write_csv(out, boundary.family, points, field);
            if (out != stdout) ok = std::fclose(out) == 0 && ok;
            if (!ok) {
                cli::print_error(kProgram, "cannot write the file \"%s\"", o.csv.c_str());
                return cli::kExitRefused;
            }
        }
        if (!o.svg.empty()) {
            const int q = o.quantity.empty() ? (boundary.family == Family::elastic ? 5 : 0)
                                             : quantity_index(boundary.family, o.quantity);
            if (!write_file(o.svg, write_field_svg(boundary, grid, field, q, title_of(o.input)))) {
                return cli::kExitRefused;
            }
        }
        if (!o.vtk.empty() && !write_file(o.vtk, write_vti(boundary.family, grid, field))) return cli::kExitRefused;
    }
    if (o.totals) write_totals(stdout, boundary, totals(boundary));
    return cli::kExitSuccess;
}
