#include "bem_solve/solve_dense.hpp"

#include <lapacke.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "bem_solve/parallel_rows.hpp"
#include "bem_solve/progress.hpp"

extern "C" void openblas_set_num_threads(int num_threads);

namespace bem_solve {
namespace {

constexpr int kThreadedOrder = 2000;

}  // namespace

void set_blas_threads(int threads) { openblas_set_num_threads(worker_count(threads)); }

DenseOutcome solve_dense(DenseSystem& s, int threads) {
    DenseOutcome o;
    // Below a few thousand unknowns one thread factors in well under a
    // second, and OpenBLAS's threads cost more than they give, by far on a
    // busy machine (N = 1000: 0.04 s on one thread, 12 s on 15 at a load
    // of 70).
    set_blas_threads(s.n < kThreadedOrder ? 1 : threads);
    const lapack_int n = s.n;
    // The 1-norm of the A^T that LAPACK factors: the largest row sum of A.
    double norm = 0.0;
    for (lapack_int i = 0; i < n; ++i) {
        const double* row = row_of(s, static_cast<int>(i));
        double sum = 0.0;
        for (lapack_int j = 0; j < n; ++j) sum += std::fabs(row[j]);
        if (sum > norm) norm = sum;
    }
    std::vector<lapack_int> pivots(static_cast<size_t>(n));
    Progress progress = start_progress("factorisation", 1.0);
    // A^T = P L U in LAPACK's column order is A by rows.
    const lapack_int info = LAPACKE_dgetrf(LAPACK_COL_MAJOR, n, n, s.at.get(), n, pivots.data());
    o.seconds = finish_progress(progress);
    if (info > 0) {
        o.singular = true;
        o.zero_pivot = static_cast<int>(info);
        return o;
    }
    LAPACKE_dgecon(LAPACK_COL_MAJOR, '1', n, s.at.get(), n, norm, &o.rcond);
    if (!(o.rcond > DBL_EPSILON)) {
        o.singular = true;
        return o;
    }
    // A x = (A^T)^T x = b.
    LAPACKE_dgetrs(LAPACK_COL_MAJOR, 'T', n, 1, s.at.get(), n, pivots.data(), s.b.data(), n);
    return o;
}

}  // namespace bem_solve
