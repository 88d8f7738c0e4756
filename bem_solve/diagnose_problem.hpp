// diagnose_problem: the diagnosis of the programs that needs no capacity,
// before the solve (warnings on standard error, under bem_solve's name;
// -q turns them off): a potential problem with no potential prescribed
// anywhere, whose fluxes then must add up to nothing (diagnosis/'s
// warn_no_potential). What changes against the programs is in the README.
#pragma once

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"

namespace bem_solve {

void diagnose_problem(const char* program, const char* file, const Problem& problem, const Elements& elements);

}  // namespace bem_solve
