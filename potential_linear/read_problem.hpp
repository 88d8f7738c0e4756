// Stage 1: the problem read from the input file (positioned at its title
// line) and echoed to the output file item by item.
//
// Out: state: num_elements N (3..80), num_interior L (0..20);
//      point_x, point_y: nodes 1..N;
//      code, bc_value: code (0 potential, 1 flux) and prescribed value of
//      element ends 1..2N (2e - 1 first end of element e, 2e second end);
//      int_x, int_y: interior points 1..L.
//      The output file holds the title and the echo; neither file is closed.
// Returns the refusal, if any (the echo up to the refused item stays in the
// output file), else accepted().
#pragma once

#include <cstdio>

#include "cli/refusal.hpp"
#include "potential_linear/problem_model.hpp"

namespace potential_linear {

cli::Refusal read_input(RunState& state, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                        InteriorVector& int_y, PointVector& point_x, PointVector& point_y, EndCodes& code,
                        EndVector& bc_value);

}  // namespace potential_linear
