/*
 * Chooses between the dense and the compressed solver, runs it and turns what it finds into one
 * SolveOutcome. The outcome is filled as the stages pass, so a refusal still carries the method,
 * the estimate and the times known by then. Memory is checked against an estimate before the
 * matrix is built. Both solvers leave a plain vector x, and from there share one ending: sort the
 * boundary values, evaluate the interior points from them, then check that the numbers are finite.
 */
#include "bem_solve/solve_problem.hpp"

#include <chrono>
#include <cmath>
#include <new>
#include <utility>

#include "bem_solve/assemble_system.hpp"
#include "bem_solve/check_memory.hpp"
#include "bem_solve/evaluate_interior.hpp"
#include "bem_solve/solve_dense.hpp"
#include "bem_solve/sort_solution.hpp"
#include "cli/exit_status.hpp"
#ifdef BEM_SOLVE_HAVE_HMAT
#include "bem_solve/solve_compressed.hpp"
#endif

namespace bem_solve {
namespace {

// The steady clock cannot be set back, so an interval never comes out negative.
double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes the outcome by value and returns it with only status and refusal replaced; the fields set
// before the refusal survive.
SolveOutcome refused(SolveOutcome o, int status, const cli::Refusal& r) {
    o.status = status;
    o.refusal = r;
    return o;
}

// Compressed storage grows as N log N; measured with the default tolerance
// on the annulus, 1.5 GB at N = 10^5 and 3.1 GB at 2 10^5 (peak, both
// matrices); twice that is asked for here.
double compressed_memory(int n) { return 3.0e4 * n * std::log2(n > 2 ? n : 2) / 17.0 + 2e8; }

// No report prints nan or inf with status 0: the first value that is not
// finite, in the report's order, refuses the results. An interior point on
// the boundary (an element's end, where the integrals have no limit) is
// the way to one.
cli::Refusal check_results(const Problem& p, const Solution& s) {
    // u and q can differ in length: linear elements give one u a node but two q an element. The
    // loop runs to the longer of them, and each is tested against its own size before it is
    // indexed.
    for (size_t k = 0; k < s.u.size() || k < s.q.size(); ++k) {
        if ((k < s.u.size() && !std::isfinite(s.u[k])) || (k < s.q.size() && !std::isfinite(s.q[k]))) {
            return cli::refuse(0, "the results are not finite: a boundary value of the system's unknown %zu", k + 1);
        }
    }
    // The names follow the order of the values stored for an interior point. Stride 5 picks the
    // elastic names; another stride picks these three, so it must not exceed 3.
    static const char* const potential[] = {"u", "q_x", "q_y"};
    static const char* const elastic[] = {"displacement x", "displacement y", "sigma x", "tau xy", "sigma y"};
    const auto stride = static_cast<size_t>(s.interior_stride);
    for (size_t i = 0; i < p.int_x.size(); ++i) {
        for (size_t c = 0; c < stride; ++c) {
            if (std::isfinite(s.interior[i * stride + c])) continue;
            return cli::refuse(0,
                               "the results are not finite: %s at interior point %zu (%g, %g), which lies on the "
                               "boundary; bem_field evaluates points on the boundary",
                               stride == 5 ? elastic[c] : potential[c], i + 1, p.int_x[i], p.int_y[i]);
        }
    }
    return cli::accepted();
}

// The order matters: evaluate_interior is not given x, so sort_solution must have put the boundary
// values into the solution first, and the check needs both. After a refusal here the solution
// still holds the values that failed.
void finish(const Problem& problem, const Elements& elements, const SolveOptions& options, Solution& solution,
            const std::vector<double>& x, SolveOutcome& o) {
    sort_solution(problem, x, solution);
    const auto interior_start = std::chrono::steady_clock::now();
    evaluate_interior(problem, elements, options.threads, solution);
    o.interior_seconds = since(interior_start);
    o.refusal = check_results(problem, solution);
    o.status = o.refusal.refused ? cli::kExitRefused : cli::kExitSuccess;
}

}  // namespace

// Fixed when the program is built, by the same macro that guards the compressed branch of
// solve_problem. Without it no problem counts as compressible, so a compressed method is refused
// before the code could fall through to the dense solve.
bool have_compressed_solver() {
#ifdef BEM_SOLVE_HAVE_HMAT
    return true;
#else
    return false;
#endif
}

SolveOutcome solve_problem(const Problem& problem, const SolveOptions& options, Elements& elements,
                           Solution& solution) {
    SolveOutcome o;
    // Assigned before the check, so the caller has the elements even when they are refused.
    elements = elements_of(problem);
    if (cli::Refusal r = check_elements(problem, elements); r.refused) return refused(o, cli::kExitRefused, r);

    const int n = num_unknowns(problem);
    const double available = options.memory_limit > 0.0 ? options.memory_limit : available_memory();
    const bool compressible = family_of(problem.program) == Family::constant_potential && have_compressed_solver();
    o.method = options.method;
    if (o.method == Method::automatic) {
        // Automatic keeps a fifth of the memory in reserve: with 10 GB available, a dense system
        // estimated at 9 GB goes to the compressed solver if the problem allows it. If not, it
        // stays dense and is held only to the full 10 GB below.
        const bool fits = dense_memory(n, options.threads) <= 0.8 * available && n <= kDenseLimit;
        o.method = fits || !compressible ? Method::dense : Method::compressed;
    }
    // Only an explicit request gets here, since automatic picks compressed for compressible
    // problems alone. It is refused rather than quietly solved by the other method.
    if (o.method == Method::compressed && !compressible) {
        return refused(o, cli::kExitRefused,
                       cli::refuse(0, "the compressed solver takes the constant elements of pot_const and pot_multi%s",
                                   have_compressed_solver() ? "" : ", and this bem_solve was built without it"));
    }
#ifdef BEM_SOLVE_HAVE_HMAT
    if (o.method == Method::compressed) {
        o.memory_bytes = compressed_memory(n);
        if (o.memory_bytes > available) {
            return refused(o, cli::kExitRefused,
                           cli::refuse(0,
                                       "the compressed system of %d unknowns needs about %s of memory, more than the "
                                       "%s available; nothing was assembled",
                                       n, memory_text(o.memory_bytes).c_str(), memory_text(available).c_str()));
        }
        std::vector<double> x;
        const CompressedOutcome c = solve_compressed(problem, elements, options.tolerance, x);
        o.assembly_seconds = c.assembly_seconds;
        // The factor time alone is reported as the solve time, and rcond keeps its 0 because this
        // solver returns no condition estimate.
        o.solve_seconds = c.factor_seconds;
        o.compression = c.compression;
        if (c.failed) {
            return refused(o, cli::kExitSingular,
                           cli::refuse(0, "the system of equations is singular: the H-LU factoring failed"));
        }
        finish(problem, elements, options, solution, x, o);
        return o;
    }
#endif
    o.memory_bytes = dense_memory(n, options.threads);
    if (o.memory_bytes > available) {
        return refused(o, cli::kExitRefused,
                       cli::refuse(0,
                                   "the dense system of %d unknowns needs %s of memory, more than the %s available; "
                                   "nothing was assembled",
                                   n, memory_text(o.memory_bytes).c_str(), memory_text(available).c_str()));
    }

    // Declared outside the try block because the solve below still needs it.
    DenseSystem system;
    // The estimate can pass and the allocation still fail, for example when other processes have
    // taken the memory since; that ends as a refusal, not as an exception to the caller.
    try {
        const auto start = std::chrono::steady_clock::now();
        assemble_system(problem, elements, options.threads, system);
        o.assembly_seconds = since(start);
    } catch (const std::bad_alloc&) {
        return refused(o, cli::kExitRefused,
                       cli::refuse(0, "the dense system of %d unknowns needs %s of memory, and the machine gave less",
                                   n, memory_text(o.memory_bytes).c_str()));
    }
    const auto start = std::chrono::steady_clock::now();
    const DenseOutcome d = solve_dense(system, options.threads);
    // Times the whole call, with the norm, the condition estimate and the back substitution, where
    // d.seconds covers the factoring only.
    o.solve_seconds = since(start);
    o.rcond = d.rcond;
    // Two ways to be singular: an exact zero pivot, reported by its column, or factors whose rcond
    // is not above the double rounding of about 2.2e-16. An rcond of 1e-17 is reported as a
    // condition of 1.0e+17.
    if (d.singular) {
        const cli::Refusal r =
            d.zero_pivot > 0
                ? cli::refuse(0, "the system of equations is singular: the factoring met a zero pivot in column %d",
                              d.zero_pivot)
                : cli::refuse(0,
                              "the system of equations is singular: its condition estimate %.1e leaves no correct "
                              "digit in double precision",
                              d.rcond > 0.0 ? 1.0 / d.rcond : 0.0);
        return refused(o, cli::kExitSingular, r);
    }
    const std::vector<double> x = std::move(system.b);
    // x has to be moved out first, as it lives in system.b. Replacing the system then gives up the
    // factored matrix before the interior points are evaluated.
    system = DenseSystem{};
    finish(problem, elements, options, solution, x, o);
    return o;
}

}  // namespace bem_solve
