// The reading of the input file and its echo.
//
// In:  the input file, positioned at its title line.
// Out: model (N, L, boundaries, last-node table, material); point_x,
//      point_y 1..N (element end points); code, bc_value 1..2N (x direction
//      of node i in 2i - 1, y in 2i); int_x, int_y 1..L. The output file
//      holds the title, the echo and the rule row; neither file is closed.
// The refusal, if any (the echo written so far stays in the output file),
// else accepted().
#pragma once

#include <cstdio>

#include "cli/refusal.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

cli::Refusal read_input(ProblemModel& model, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                        InteriorVector& int_y, PointVector& point_x, PointVector& point_y, UnknownCodes& code,
                        UnknownVector& bc_value);

}  // namespace elastostatics
