// How many digits the programs' single-precision solution keeps of the
// solution of its own equations: the copy kept before the solve, factored
// in double with partial pivoting (condition_estimate does that), is
// solved again, and the two solutions are compared unknown by unknown,
// each against the scale of its kind (kind[i] 0: potential or
// displacement, 1: flux or traction), since the kinds differ in units.
// Whatever loses the digits (conditioning, growth in the elimination, a
// scale near the degenerate one) shows.
//
// The scale of a kind is the largest magnitude it has in the
// double-precision solution or in the data, or that the other kind
// implies: a potential of U and a flux of U / L go together on a boundary
// of size L (a displacement D and a traction G D / L). A kind that is all
// but zero (the fluxes of a uniform potential) is thus measured against
// what the problem makes large, not against its own rounding.
#pragma once

#include <cmath>

#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

inline constexpr int kMaxKinds = 2;

struct KindScales {
    double data[kMaxKinds];  // the largest prescribed magnitude of each kind
    double ratio;            // kind 0 per kind 1: L, or L / G
};

struct MeasuredDigits {
    bool measured;  // false when the copy could not be factored
    // -log10 of the largest error against its kind's scale; infinite when
    // the two solutions agree exactly.
    double digits;
    int worst;            // the unknown of that error, 0 when none
    double single_value;  // the programs' value there
    double double_value;  // and the double-precision one
};

// The size L of a boundary: the larger side of the box of points 1..n.
inline double points_extent(const float* x, const float* y, int n) {
    double lo_x = x[1], hi_x = x[1], lo_y = y[1], hi_y = y[1];
    for (int j = 2; j <= n; ++j) {
        lo_x = std::fmin(lo_x, x[j]);
        hi_x = std::fmax(hi_x, x[j]);
        lo_y = std::fmin(lo_y, y[j]);
        hi_y = std::fmax(hi_y, y[j]);
    }
    return std::fmax(hi_x - lo_x, hi_y - lo_y);
}

MeasuredDigits measure_digits(ConditionWorkspace& cw, const float* solution, const unsigned char* kind,
                              const KindScales& scales);

}  // namespace diagnosis
