// Copies the leading n x n block of an assembled matrix and its right-hand
// side into the condition workspace, each column scaled by the power of 2
// that brings its largest magnitude into [0.5, 1) (exactly, so that the
// copy is the matrix in other units of its unknowns), with the 1-norm of
// the scaled copy; to be called before solve_system destroys them.
#pragma once

#include <cmath>

#include "common/real_types.hpp"
#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

// The larger of two magnitudes; a NaN in either wins, so that it is seen.
inline double larger_magnitude(double kept, double v) {
    if (std::isnan(kept)) return kept;
    return std::isnan(v) || v > kept ? v : kept;
}

template <int Size>
void keep_system_copy(const bem::RealMatrix<Size, Size>& a, const bem::RealVector<Size>& b, int n,
                      ConditionWorkspace& cw) {
    static_assert(Size <= kMaxSystemOrder);
    cw.order = n;
    cw.factored = false;
    cw.norm1 = 0.0;
    for (int j = 1; j <= n; ++j) {
        double largest = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double v = std::fabs(static_cast<double>(a[i][j]));
            largest = larger_magnitude(largest, v);
        }
        int exponent = 0;
        if (std::isfinite(largest) && largest > 0.0) std::frexp(largest, &exponent);
        cw.column_max[j] = largest;
        cw.scale[j] = std::ldexp(1.0, -exponent);
        double column = 0.0;
        for (int i = 1; i <= n; ++i) {
            cw.lu[i][j] = static_cast<double>(a[i][j]) * cw.scale[j];
            column += std::fabs(cw.lu[i][j]);
        }
        cw.norm1 = larger_magnitude(cw.norm1, column);
    }
    for (int i = 1; i <= n; ++i) cw.rhs[i] = b[i];
}

}  // namespace diagnosis
