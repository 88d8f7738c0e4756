// Copies the leading n x n block of an assembled matrix into the
// condition workspace, with its 1-norm; to be called before solve_system
// destroys the matrix.
#pragma once

#include <cmath>

#include "common/real_types.hpp"
#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

template <int Size>
void keep_system_copy(const bem::RealMatrix<Size, Size>& a, int n, ConditionWorkspace& cw) {
    static_assert(Size <= kMaxSystemOrder);
    cw.order = n;
    cw.factored = false;
    cw.norm1 = 0.0;
    for (int j = 1; j <= n; ++j) {
        double column = 0.0;
        for (int i = 1; i <= n; ++i) {
            cw.lu[i][j] = a[i][j];
            column += std::fabs(cw.lu[i][j]);
        }
        if (!(column <= cw.norm1)) cw.norm1 = column;  // a NaN column stays
    }
}

}  // namespace diagnosis
