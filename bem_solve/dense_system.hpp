// The system A x = b as LAPACK takes it. A is kept by rows: row i of A is
// at[i*n .. i*n+n-1], which is A transposed in LAPACK's column order, so
// that each assembling thread writes rows of its own; the solve factors
// A^T and solves with the transpose.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace bem_solve {

struct DenseSystem {
    int n = 0;
    std::unique_ptr<double[]> at;  // n * n, not cleared: the assembly writes every entry
    std::vector<double> b;
};

inline double* row_of(DenseSystem& s, int i) {
    return s.at.get() + static_cast<std::size_t>(i) * static_cast<std::size_t>(s.n);
}

}  // namespace bem_solve
