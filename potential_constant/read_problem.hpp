// First stage: the console dialogue, then the whole problem read from the
// input file and echoed record by record to the output file.
//
// Out: counts (N, L, boundaries, last nodes, both file names);
//      point_x, point_y: extreme points 1..N;
//      code, bc_value:   code and prescribed value of nodes 1..N;
//      int_x, int_y:     interior points 1..L.
// Both files are closed on return. False after a refusal (a message is on
// standard error; the echo written so far stays in the output file).
#pragma once

#include <cstdio>

#include "potential_constant/problem_model.hpp"

namespace potential_constant {

bool read_problem(const ProgramVariant& variant, ProblemCounts& counts, PointVector& point_x,
                  PointVector& point_y, InteriorVector& int_x, InteriorVector& int_y, CodeArray& code,
                  NodeVector& bc_value);

// The reading and echo alone, from an open input file (positioned at its
// title line) to an open output file; counts.input_name names the input in
// messages. Neither file is closed.
bool read_input(const ProgramVariant& variant, ProblemCounts& counts, std::FILE* input, std::FILE* output,
                PointVector& point_x, PointVector& point_y, InteriorVector& int_x, InteriorVector& int_y,
                CodeArray& code, NodeVector& bc_value);

}  // namespace potential_constant
