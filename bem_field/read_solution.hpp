// read_solution: a solution file of bem_solve (bem_solve --solution) in,
// the solved boundary out, as bem_field evaluates it; refused in the
// suite's words on the line of the first thing wrong.
//
// The file: the line "bem_solve solution 1 PROGRAM", then numbers:
//     G NU                        (0 0 for the potential programs)
//     N B                         elements, boundaries
//     N rows: boundary x1 y1 x2 y2 a1 a2 a3 a4
//     L STRIDE                    interior points and values a point
//     L rows: x y and STRIDE values
// a1..a4 as SolvedBoundary holds them: u_first, u_second, q_first,
// q_second (potential), ux, uy, tx, ty (elastic2d).
#pragma once

#include <cstdio>

#include "bem_field/solved_boundary.hpp"
#include "cli/refusal.hpp"

namespace bem_field {

// The first line of every solution file, before the program's name.
inline constexpr const char* kSolutionHeading = "bem_solve solution 1 ";

cli::Refusal read_solution(std::FILE* file, SolvedBoundary& boundary);

}  // namespace bem_field
