// First stage: the whole problem read from the input file (positioned at
// its title line) and echoed record by record to the output file.
//
// Out: counts (N, L, boundaries, last nodes);
//      point_x, point_y: extreme points 1..N;
//      code, bc_value:   code and prescribed value of nodes 1..N;
//      int_x, int_y:     interior points 1..L.
// Neither file is closed. On a refusal, the refusal (the echo written so
// far stays in the output file); else accepted().
#pragma once

#include <cstdio>

#include "cli/refusal.hpp"
#include "potential_constant/problem_model.hpp"

namespace potential_constant {

cli::Refusal read_input(const ProgramVariant& variant, ProblemCounts& counts, std::FILE* input, std::FILE* output,
                        PointVector& point_x, PointVector& point_y, InteriorVector& int_x, InteriorVector& int_y,
                        CodeArray& code, NodeVector& bc_value);

}  // namespace potential_constant
