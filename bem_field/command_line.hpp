// The command line of bem_field:
//     bem_field PROGRAM INPUT [--points FILE | --line X1 Y1 X2 Y2 N |
//               --grid NX NY [--box XMIN YMIN XMAX YMAX]]
//               [--csv FILE] [-o FILE.svg] [--quantity NAME] [--vtk FILE.vti]
//               [--totals] [--plane-stress] [--stress-measures] [--continuous]
//               [--threads N] [-q | --quiet]
// In:  argc, argv. Out: the options, or the text of what is wrong with them
//      (`error`, for cli::usage_error); help and version asked for.
#pragma once

#include <string>

#include "problem_files/program.hpp"

namespace bem_field {

enum class PointSource { none, file, line, grid };

struct Options {
    bool help = false;
    bool version = false;
    std::string error;  // empty when the command line is good

    problem_files::Program program = problem_files::Program::pot_const;
    std::string input;
    // PROGRAM given as bem_solve: INPUT is a solution file of bem_solve,
    // whose first line names the program.
    bool from_solution = false;
    PointSource source = PointSource::none;
    std::string points_file;
    double line[4] = {0, 0, 0, 0};
    int count = 0;  // --line N
    int nx = 0, ny = 0;
    bool has_box = false;
    double box[4] = {0, 0, 0, 0};
    std::string csv, svg, vtk;
    std::string quantity;  // empty: u or von_mises
    bool totals = false;
    bool plane_stress = false;     // elastic2d: sigma_z = 0 (also when the input's title says so)
    bool stress_measures = false;  // elastic2d: s1, s2, angle, max_shear, tresca, s_tangent too
    bool continuous = false;       // constant elements' values linear between the nodes
    int threads = 0;               // 0: every hardware thread
    bool quiet = false;            // the programs' warnings and notes off
};

Options parse_command_line(int argc, char** argv);

}  // namespace bem_field
