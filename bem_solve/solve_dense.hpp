// solve_dense: A x = b by LU with partial pivoting (LAPACK's dgetrf and
// dgetrs, threaded by OpenBLAS), A given by rows (dense_system.hpp). The
// reciprocal condition number in the 1-norm is estimated from the factors
// (dgecon) for the diagnosis.
//
// In:  system; threads (0: all). Out: system.b holds x; the estimate of
//      1/cond(A); false when the factoring met an exactly zero pivot, or the
//      estimate is below the rounding of double precision (singular).
#pragma once

#include "bem_solve/dense_system.hpp"

namespace bem_solve {

struct DenseOutcome {
    bool singular = false;
    int zero_pivot = 0;  // 1-based, when the factoring stopped at one
    double rcond = 0.0;
    double seconds = 0.0;
};

DenseOutcome solve_dense(DenseSystem& system, int threads);

// The same factoring in column panels (each step a LAPACK or BLAS call),
// which solve_dense uses when it shows progress; for the tests.
DenseOutcome solve_dense_in_panels(DenseSystem& system, int threads);

// Sets the number of threads of the BLAS.
void set_blas_threads(int threads);

}  // namespace bem_solve
