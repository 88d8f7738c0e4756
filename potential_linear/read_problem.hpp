// Stage 1: the console dialogue, then the problem read from the input file
// and echoed to the output file item by item.
//
// In:  standard input (the two file names) and the input file.
// Out: state: num_elements N (3..80), num_interior L (0..20) and both names;
//      point_x, point_y: nodes 1..N;
//      code, bc_value: code (0 potential, 1 flux) and prescribed value of
//      element ends 1..2N (2e - 1 first end of element e, 2e second end);
//      int_x, int_y: interior points 1..L.
//      The output file holds the title and the echo; both files are closed.
// Returns false after a refusal, which has been written to standard error
// (the echo up to the refused item stays in the output file).
#pragma once

#include <cstdio>

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

bool read_problem(RunState& state, InteriorVector& int_x, InteriorVector& int_y, PointVector& point_x,
                  PointVector& point_y, EndCodes& code, EndVector& bc_value);

// The reading and echo alone, from an open input file (positioned at its
// title line) to an open output file; state.input_name names the input in
// messages. Neither file is closed.
bool read_input(RunState& state, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                InteriorVector& int_y, PointVector& point_x, PointVector& point_y, EndCodes& code,
                EndVector& bc_value);

}  // namespace potential_linear
