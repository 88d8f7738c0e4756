// write_solution: the solved boundary as bem_field evaluates it
// (bem_field bem_solve FILE ...), every number with 17 significant digits
// (it reads back exactly). The layout is bem_field/read_solution.hpp's:
//     bem_solve solution 1 PROGRAM   (elastic2d in plane stress: " [plane stress]" after it)
//     G NU                        (0 0 for the potential programs)
//     N B
//     N rows: boundary x1 y1 x2 y2 a1 a2 a3 a4
//     L STRIDE
//     L rows: x y and STRIDE values
// Element j runs from (x1, y1) to (x2, y2), its boundary numbered from 1.
// a1..a4: u at the first end, u at the second, q at the first end, q at
// the second (constant elements: the node's u and q twice); elastic2d: ux,
// uy, tx, ty of the node. The interior values are those of the report.
#pragma once

#include <cstdio>

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

void write_solution(std::FILE* out, const Problem& problem, const Elements& elements, const Solution& solution);

}  // namespace bem_solve
