// write_report: the echo of the input and the results in the layout of the
// program's own report (its headings, its rows, its order), each real
// printed in full double precision ("%23.16e" where the program has
// "%10.4f"), with as many rows as the problem has. bem_plot reads it as it
// reads the program's report.
//
// In:  the problem, its elements and solution. Out: the text, on `out`.
#pragma once

#include <cstdio>

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

// The real format of every report row.
inline constexpr const char* kRealFormat = "%23.16e";

void write_report(std::FILE* out, const Problem& problem, const Elements& elements, const Solution& solution);

}  // namespace bem_solve
