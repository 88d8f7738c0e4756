// sort_solution: the solution of the system in, the boundary values out
// (solution.hpp), each unknown put back in its place and each prescribed
// value in the other, as the program sorts them.
#pragma once

#include <vector>

#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

void sort_solution(const Problem& problem, const std::vector<double>& x, Solution& solution);

}  // namespace bem_solve
