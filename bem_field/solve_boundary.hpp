// The boundary solution of an input file, by the program's own stages: its
// reading (the echo goes to a scratch file), its geometry check, its
// assembly, the suite's solver and its interior stage, called as the
// program's driver calls them. One file a family holds those calls.
//
// In:  the program; the name of its input file.
// Out: boundary, filled; the exit status: cli::kExitSuccess, kExitRefused
//      (the refusal is on standard error, in the program's words) or
//      kExitSingular (the solver's message is on standard output; the
//      values are not usable).
#pragma once

#include <string>

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

int solve_boundary_constant(problem_files::Program program, const std::string& input_name, SolvedBoundary& boundary);
int solve_boundary_linear(const std::string& input_name, SolvedBoundary& boundary);
int solve_boundary_elastic(const std::string& input_name, SolvedBoundary& boundary);

// Chooses one of the three by the program.
int solve_boundary(problem_files::Program program, const std::string& input_name, SolvedBoundary& boundary);

}  // namespace bem_field
