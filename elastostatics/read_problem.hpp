// The dialogue, the reading of the input file and its echo.
//
// In:  the two file names from standard input; the input file.
// Out: model (names, N, L, boundaries, last-node table, material); point_x,
//      point_y 1..N (element end points); code, bc_value 1..2N (x direction
//      of node i in 2i - 1, y in 2i); int_x, int_y 1..L. The output file
//      holds the title, the echo and the rule row; both files are closed.
// False after a refusal (one line on standard error); the echo written so
// far stays in the output file.
#pragma once

#include <cstdio>

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

bool read_problem(ProblemModel& model, InteriorVector& int_x, InteriorVector& int_y, PointVector& point_x,
                  PointVector& point_y, UnknownCodes& code, UnknownVector& bc_value);

// The reading and echo alone, from an open input file (positioned at its
// title line) to an open output file; model.input_name names the input in
// messages. Neither file is closed.
bool read_input(ProblemModel& model, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                InteriorVector& int_y, PointVector& point_x, PointVector& point_y, UnknownCodes& code,
                UnknownVector& bc_value);

}  // namespace elastostatics
