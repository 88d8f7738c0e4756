// How much solve_system's elimination, which exchanges rows only when a
// pivot is tiny, grew the entries it met: from the factors it leaves (each
// reduced column kept below its pivot, each pivot row divided by the
// pivot), the largest entry met in each column against the largest of
// that column as assembled (in the copy kept before the solve), the
// largest ratio over the columns. Each unknown is measured in its own
// column's units, hence a ratio per column. 1 when nothing grew.
#pragma once

#include <cmath>

#include "common/real_types.hpp"
#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

template <int Size>
double elimination_growth(const bem::RealMatrix<Size, Size>& factors, const ConditionWorkspace& cw) {
    const int n = cw.order;
    double growth = 1.0;
    for (int j = 1; j <= n; ++j) {
        if (!(cw.column_max[j] > 0.0)) continue;
        double met = 0.0;
        // Column j below its pivot at step j, the pivot included.
        for (int i = j; i <= n; ++i) met = std::fmax(met, std::fabs(static_cast<double>(factors[i][j])));
        // Column j in the pivot rows of the earlier steps, undivided.
        for (int k = 1; k < j; ++k) {
            met = std::fmax(met, std::fabs(static_cast<double>(factors[k][j]) * factors[k][k]));
        }
        growth = std::fmax(growth, met / cw.column_max[j]);
    }
    return growth;
}

}  // namespace diagnosis
