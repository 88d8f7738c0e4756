// The first entry of the system a x = b of order n that is not finite: a
// coefficient, row by row, or, when all of them are finite, a right-hand
// side. row and column name it (column 0 for the right-hand side); false
// when every entry is finite.
#pragma once

#include <cmath>

#include "common/real_types.hpp"

namespace bem {

template <int Rows, int Cols>
bool first_non_finite(const RealMatrix<Rows, Cols>& a, const RealVector<Rows>& b, int n, int& row, int& column) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!std::isfinite(a[i][j])) {
                row = i;
                column = j;
                return true;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(b[i])) {
            row = i;
            column = 0;
            return true;
        }
    }
    return false;
}

}  // namespace bem
