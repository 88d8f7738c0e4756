// bem_solve's scaling, one run a process (so that the peak memory is that
// run's): the annulus 1 < r < 2 with u = ln r, u prescribed on the outer
// circle and the flux on the hole, N constant elements (2/3 on the outer
// circle), three interior points.
//     solve_scaling N dense|compressed|lapack [THREADS]
// prints one line: N, method, assembly, solve and total seconds, peak
// memory in MB, and the largest interior error against ln r. "lapack" times
// the bare LAPACKE_dgesv on a copy of the same assembled matrix beside
// bem_solve's dense solve (dgetrf, dgecon, dgetrs) and prints their ratio.
#include <lapacke.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

#include "bem_solve/assemble_system.hpp"
#include "bem_solve/solve_dense.hpp"
#include "bem_solve/solve_problem.hpp"

namespace {

using bem_solve::Problem;

Problem annulus(int n) {
    Problem p;
    p.program = problem_files::Program::pot_multi;
    p.title = "Annulus\n";
    const int outer = 2 * n / 3, inner = n - outer;
    for (int i = 0; i < outer; ++i) {
        const double a = 2.0 * std::numbers::pi * i / outer;
        p.x.push_back(2.0 * std::cos(a));
        p.y.push_back(2.0 * std::sin(a));
        p.code.push_back(0);
        p.value.push_back(std::log(2.0));
    }
    for (int i = 0; i < inner; ++i) {
        const double a = -2.0 * std::numbers::pi * i / inner;
        p.x.push_back(std::cos(a));
        p.y.push_back(std::sin(a));
        p.code.push_back(1);
        p.value.push_back(-1.0);  // du/dn, n pointing into the hole: -1/r
    }
    p.num_boundaries_read = 2;
    p.last_node_read = {outer, n};
    p.first = {0, outer};
    p.last = {outer - 1, n - 1};
    for (double r : {1.25, 1.5, 1.75}) {
        p.int_x.push_back(r * std::cos(0.3));
        p.int_y.push_back(r * std::sin(0.3));
    }
    return p;
}

double peak_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: solve_scaling N dense|compressed|lapack [THREADS]\n");
        return 64;
    }
    const int n = std::atoi(argv[1]);
    const int threads = argc > 3 ? std::atoi(argv[3]) : 0;
    const Problem p = annulus(n);
    const auto start = std::chrono::steady_clock::now();
    if (std::strcmp(argv[2], "lapack") == 0) {
        const bem_solve::Elements e = bem_solve::elements_of(p);
        bem_solve::DenseSystem s;
        bem_solve::assemble_system(p, e, threads, s);
        const size_t size = static_cast<size_t>(n) * static_cast<size_t>(n);
        std::vector<double> copy(s.at.get(), s.at.get() + size), b = s.b;
        std::vector<lapack_int> pivots(static_cast<size_t>(n));
        bem_solve::set_blas_threads(threads);
        auto t = std::chrono::steady_clock::now();
        LAPACKE_dgesv(LAPACK_COL_MAJOR, n, 1, copy.data(), n, pivots.data(), b.data(), n);
        const double bare = since(t);
        t = std::chrono::steady_clock::now();
        const bem_solve::DenseOutcome d = bem_solve::solve_dense(s, threads);
        const double ours = since(t);
        std::printf("%d lapack bare %.3f s, bem_solve %.3f s, ratio %.3f (rcond %.1e)\n", n, bare, ours, ours / bare,
                    d.rcond);
        return 0;
    }
    bem_solve::SolveOptions o;
    o.threads = threads;
    o.method = std::strcmp(argv[2], "dense") == 0 ? bem_solve::Method::dense : bem_solve::Method::compressed;
    bem_solve::Elements e;
    bem_solve::Solution s;
    const bem_solve::SolveOutcome r = bem_solve::solve_problem(p, o, e, s);
    const double total = since(start);
    if (r.status != 0) {
        std::printf("%d %s refused: %s\n", n, argv[2], r.refusal.text);
        return 1;
    }
    double error = 0.0;
    for (size_t i = 0; i < p.int_x.size(); ++i) {
        const double exact = 0.5 * std::log(p.int_x[i] * p.int_x[i] + p.int_y[i] * p.int_y[i]);
        error = std::fmax(error, std::fabs(s.interior[3 * i] - exact));
    }
    std::printf("| %d | %s | %.2f | %.2f | %.2f | %.0f | %.1e |\n", n, argv[2], r.assembly_seconds, r.solve_seconds,
                total, peak_mb(), error);
    return 0;
}
