// Gaussian elimination in place on the leading block of order n.
//
// In:  a, rows and columns 1..n (destroyed); b, slots 1..n.
// Out: b holds the solution x of a x = b; det the product of the pivots used
//      (row interchanges do not change its sign); true on success.
// A pivot is usable when its magnitude, in double, exceeds kPivotThreshold.
// When column k has no usable pivot the message is written to standard
// output, det is set to 0 and the routine returns false at once, leaving a
// and b as the unfinished elimination left them.
#pragma once

#include <cmath>
#include <cstdio>

#include "common/elimination_step.hpp"
#include "common/real_types.hpp"

namespace bem {

inline constexpr double kPivotThreshold = 1e-06;

// The two wordings of the singularity message.
enum class SingularText {
    numbered,  // "Singularity in Row %d 1" / "... %d 2"
    line_end,  // "Singularity in Row %d \n" for both
};

void write_singular_message(int row, bool last_pivot, SingularText text);

template <int Size>
bool solve_system(RealMatrix<Size, Size>& a, RealVector<Size>& b, float& det, short n, SingularText text) {
    assert(n >= 1 && n <= Size);
    for (int k = 1; k <= n - 1; ++k) {
        // Pivot test; one interchange with the first usable row below.
        if (std::fabs(static_cast<double>(a[k][k])) <= kPivotThreshold) {
            int found = 0;
            for (int i = k + 1; i <= n; ++i) {
                if (std::fabs(static_cast<double>(a[i][k])) > kPivotThreshold) {
                    found = i;
                    break;
                }
            }
            if (found == 0) {
                write_singular_message(k, false, text);
                det = 0.0f;
                return false;
            }
            for (int j = k; j <= n; ++j) {
                const float t = a[k][j];
                a[k][j] = a[found][j];
                a[found][j] = t;
            }
            const float t = b[k];
            b[k] = b[found];
            b[found] = t;
        }
        // Normalise row k (the pivot stays on the diagonal), then
        // a[i][j] -= a[i][k] a[k][j] below the pivot; a[i][k] is kept.
        elimination_step(a.cell[0], Size + 1, k, n, b.slot);
    }
    if (std::fabs(static_cast<double>(a[n][n])) <= kPivotThreshold) {
        write_singular_message(n, true, text);
        det = 0.0f;
        return false;
    }
    b[n] = to_single(static_cast<double>(b[n]) / a[n][n]);
    // x = U \ b, U unit upper triangular.
    for (int k = n - 1; k >= 1; --k) {
        for (int j = k + 1; j <= n; ++j) {
            b[k] = to_single(static_cast<double>(b[k]) - static_cast<double>(a[k][j]) * b[j]);
        }
    }
    float product = 1.0f;
    for (int i = 1; i <= n; ++i) product = to_single(static_cast<double>(product) * a[i][i]);
    det = product;
    return true;
}

}  // namespace bem
