// read_input: a program's input file in, the Problem out, read as that
// program reads it and refused in its words, but without its capacities:
// any number of elements, boundaries and interior points, every number in
// double precision. elastic2d's file holds five last-node integers, or one
// a boundary when it has more than five boundaries.
//
// In:  the program; the open input file, at its title line.
// Out: problem, filled; a refusal (with its line) or accepted().
#pragma once

#include <cstdio>

#include "bem_solve/problem.hpp"
#include "cli/refusal.hpp"

namespace bem_solve {

cli::Refusal read_input(Program program, std::FILE* input, Problem& problem);

// The boundaries' first and last points from the last-node table as read
// (num_boundaries_read and last_node_read, N points); used by every reader.
void set_boundaries(Problem& problem);

}  // namespace bem_solve
