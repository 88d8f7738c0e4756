// solve_compressed: the constant-element Laplace system solved with
// hierarchical matrices (Debian's hmat-oss): the nodes clustered by their
// position, far blocks compressed by adaptive cross approximation (ACA+)
// from single coefficients to a relative accuracy `tolerance`, near blocks
// kept full, A factored by H-LU and solved; the right-hand side is the
// compressed matrix of the prescribed values times those values.
//
// In:  a constant-potential problem, its elements, the tolerance.
// Out: x, the unknowns in the order of the dense solve; the outcome.
#pragma once

#include <vector>

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"

namespace bem_solve {

struct CompressedOutcome {
    bool failed = false;
    double assembly_seconds = 0.0;
    double factor_seconds = 0.0;
    double stored_bytes = 0.0;  // of the factored system matrix
    double compression = 0.0;   // stored / dense entries
};

CompressedOutcome solve_compressed(const Problem& problem, const Elements& elements, double tolerance,
                                   std::vector<double>& x);

}  // namespace bem_solve
