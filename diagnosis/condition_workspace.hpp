// A copy in double of an assembled system matrix, factored with partial
// pivoting, for the condition estimate. The elimination of solve_system
// cannot serve: its row interchanges swap only columns k..n, so the
// multipliers of the earlier columns stay in the old rows, and which rows
// were swapped is not recorded; its factors are not those of any row
// permutation of the matrix. The copy lives in the program's workspace,
// so nothing is allocated while the estimate is computed.
#pragma once

namespace diagnosis {

inline constexpr int kMaxSystemOrder = 100;

struct ConditionWorkspace {
    int order;      // n of the copy
    double norm1;   // the 1-norm of the matrix copied, before the factoring
    bool factored;  // false: a zero pivot or a value that is not finite
    double lu[kMaxSystemOrder + 1][kMaxSystemOrder + 1];
    int pivot[kMaxSystemOrder + 1];  // row interchanged with row k at step k
    double x[kMaxSystemOrder + 1], y[kMaxSystemOrder + 1];
};

}  // namespace diagnosis
