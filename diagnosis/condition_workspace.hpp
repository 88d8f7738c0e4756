// A copy in double of an assembled system, kept before solve_system
// destroys it, with each column scaled by a power of 2 to a largest
// magnitude in [0.5, 1), factored with partial pivoting: for the condition
// estimate, the capacity and the solution in double that the programs'
// own is measured against. The elimination of solve_system cannot serve:
// its row interchanges swap only columns k..n, so the multipliers of the
// earlier columns stay in the old rows, and which rows were swapped is not
// recorded; its factors are not those of any row permutation of the
// matrix. The copy lives in the program's workspace, so nothing is
// allocated while the diagnosis runs.
#pragma once

namespace diagnosis {

inline constexpr int kMaxSystemOrder = 100;

struct ConditionWorkspace {
    int order;      // n of the copy
    double norm1;   // the 1-norm of the scaled copy, before the factoring
    bool factored;  // false: a zero pivot or a value that is not finite
    double lu[kMaxSystemOrder + 1][kMaxSystemOrder + 1];
    int pivot[kMaxSystemOrder + 1];  // row interchanged with row k at step k
    // Column j of the copy is column j of the matrix times scale[j]; the
    // largest magnitude of column j as assembled is column_max[j].
    double scale[kMaxSystemOrder + 1];
    double column_max[kMaxSystemOrder + 1];
    double rhs[kMaxSystemOrder + 1];  // the right-hand side as assembled
    double x[kMaxSystemOrder + 1], y[kMaxSystemOrder + 1];
};

}  // namespace diagnosis
