// evaluate_interior: the solved boundary in, the values at the interior
// points out, from the boundary integral representation with every element
// integrated accurately (closed forms, adaptive Kelvin quadrature), points
// shared out over the threads.
//   potential: u = (1/2 pi) sum (q G - u H), and its x and y derivatives;
//   elastic:   the displacement and stress identities of the Kelvin solution.
//
// In:  problem, elements, solution (u, q); threads (0: all).
// Out: solution.interior and interior_stride.
#pragma once

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

void evaluate_interior(const Problem& problem, const Elements& elements, int threads, Solution& solution);

}  // namespace bem_solve
