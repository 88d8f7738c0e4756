// write_solution: the solved boundary, as a field evaluation needs it, a
// text file of numbers that read back
// exactly (17 significant digits):
//     bem_solve solution 1
//     program NAME
//     material G NU                  (0 0 for the potential programs)
//     elements N BOUNDARIES
//     N lines: boundary x1 y1 x2 y2 a1 a2 a3 a4
//     interior L STRIDE
//     L lines: x y and STRIDE values
// Element j runs from (x1, y1) to (x2, y2), its boundary numbered from 1.
// a1..a4: u at the first end, u at the second end, q at the first end, q
// at the second (constant elements: the node's u and q twice); elastic2d:
// ux, uy, tx, ty of the node. The interior values are those of the report.
#pragma once

#include <cstdio>

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

void write_solution(std::FILE* out, const Problem& problem, const Elements& elements, const Solution& solution);

}  // namespace bem_solve
