// solve_problem: bem_solve's stages after the reading, in order: the
// elements and their check, the memory check, the assembly, the solve, the
// sorting of the boundary values and the interior points. The plain entry
// point for every caller of this engine (bem_solve's driver, the tests, a
// binding).
//
// In:  problem (read_input or problem_from_description); options.
// Out: elements and solution, filled when the outcome is kExitSuccess;
//      else the outcome's refusal says why (kExitRefused: an element of zero
//      length, not enough memory; kExitSingular: the system is singular).
#pragma once

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"
#include "cli/refusal.hpp"

namespace bem_solve {

// automatic: dense while the matrix fits in memory and N is at most
// kDenseLimit; beyond that compressed, for the constant-element Laplace
// problems (the others stay dense, or are refused for their memory). The
// limit is measured (bench/README.md): from about 3000 unknowns on, the
// H-LU is faster than the dense LU at the same digits, and below 5000 the
// dense solve takes well under a second and needs no tolerance.
enum class Method { automatic, dense, compressed };

inline constexpr int kDenseLimit = 5000;

struct SolveOptions {
    Method method = Method::automatic;
    int threads = 0;  // 0: one per hardware thread
    // Memory the run may use, in bytes; 0: what the machine has available.
    double memory_limit = 0.0;
    double tolerance = 1e-10;  // of the compressed blocks, relative
};

struct SolveOutcome {
    int status = 0;  // cli::kExitSuccess, kExitRefused or kExitSingular
    cli::Refusal refusal;
    Method method = Method::dense;
    double assembly_seconds = 0.0;
    double solve_seconds = 0.0;
    double interior_seconds = 0.0;
    double memory_bytes = 0.0;  // what the solve was estimated to need
    double rcond = 0.0;         // the estimate of 1/cond(A) in the 1-norm (dense)
    double compression = 0.0;   // stored / dense entries (compressed)
};

// Whether this build has the compressed solver.
bool have_compressed_solver();

SolveOutcome solve_problem(const Problem& problem, const SolveOptions& options, Elements& elements, Solution& solution);

}  // namespace bem_solve
