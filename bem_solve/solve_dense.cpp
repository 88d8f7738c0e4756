#include "bem_solve/solve_dense.hpp"

#include <cblas.h>
#include <lapacke.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "bem_solve/parallel_rows.hpp"
#include "bem_solve/progress.hpp"

namespace bem_solve {
namespace {

constexpr int kThreadedOrder = 2000;

// A^T = P L U (LAPACK's column order, A by rows) in column panels of nb,
// the right-looking order of LAPACK's own dgetrf, each step a LAPACK or
// BLAS call: the panel factored with partial pivoting (dgetrf), its row
// interchanges applied to the columns either side (dlaswp), the block row
// of U (dtrsm) and the update of the trailing matrix (dgemm). The work
// done after each panel is known, so the progress and the time left are.
// Returns dgetrf's info for the whole matrix (the first zero pivot).
lapack_int factor_in_panels(lapack_int n, double* a, lapack_int* pivots, Progress& progress) {
    const lapack_int nb = n / 16 > 512 ? n / 16 : 512;
    const auto at = [&](lapack_int row, lapack_int col) {
        return a + static_cast<size_t>(row) + static_cast<size_t>(col) * static_cast<size_t>(n);
    };
    lapack_int info = 0;
    for (lapack_int j = 0; j < n; j += nb) {
        const lapack_int jb = n - j < nb ? n - j : nb;
        const lapack_int rest = n - j - jb;
        const lapack_int panel = LAPACKE_dgetrf(LAPACK_COL_MAJOR, n - j, jb, at(j, j), n, pivots + j);
        if (panel > 0 && info == 0) info = panel + j;
        for (lapack_int k = j; k < j + jb; ++k) pivots[k] += j;
        if (j > 0) LAPACKE_dlaswp(LAPACK_COL_MAJOR, j, a, n, j + 1, j + jb, pivots, 1);
        if (rest > 0) {
            LAPACKE_dlaswp(LAPACK_COL_MAJOR, rest, at(0, j + jb), n, j + 1, j + jb, pivots, 1);
            // U12 = L11^-1 A12; A22 -= L21 U12.
            cblas_dtrsm(CblasColMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, jb, rest, 1.0, at(j, j), n,
                        at(j, j + jb), n);
            cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, rest, rest, jb, -1.0, at(j + jb, j), n,
                        at(j, j + jb), n, 1.0, at(j + jb, j + jb), n);
        }
        const double left = static_cast<double>(rest) / static_cast<double>(n);
        show_progress(progress, 1.0 - left * left * left);
    }
    return info;
}

}  // namespace

void set_blas_threads(int threads) { openblas_set_num_threads(worker_count(threads)); }

namespace {

DenseOutcome solve(DenseSystem& s, int threads, bool always_in_panels) {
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
    // A^T = P L U in LAPACK's column order is A by rows; in panels, for the
    // progress, when there is a terminal to show it on and time to show.
    const lapack_int info = always_in_panels || (progress.shown && n >= kThreadedOrder)
                                ? factor_in_panels(n, s.at.get(), pivots.data(), progress)
                                : LAPACKE_dgetrf(LAPACK_COL_MAJOR, n, n, s.at.get(), n, pivots.data());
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

}  // namespace

DenseOutcome solve_dense(DenseSystem& s, int threads) { return solve(s, threads, false); }

DenseOutcome solve_dense_in_panels(DenseSystem& s, int threads) { return solve(s, threads, true); }

}  // namespace bem_solve
