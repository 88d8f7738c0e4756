// The map from [-1, 1] onto a straight element, and the distance from a
// point to one of its Gauss points, in the single-precision arithmetic
// every integral uses. The geometry checks call the same functions, so that
// a refused point is exactly one where an integral would divide by r = 0.
#pragma once

#include <cmath>

#include "common/gauss_rule.hpp"
#include "common/real_types.hpp"

namespace bem {

// Half-differences (ax, ay), mid-point (bx, by) and half-length sl (the
// Jacobian) of the element from (x1, y1) to (x2, y2), each rounded to single.
struct ElementFrame {
    float ax, bx, ay, by;
    float sl;
};

inline ElementFrame element_frame(float x1, float y1, float x2, float y2) {
    ElementFrame f{};
    f.ax = to_single((static_cast<double>(x2) - x1) / 2.0);
    f.bx = to_single((static_cast<double>(x2) + x1) / 2.0);
    f.ay = to_single((static_cast<double>(y2) - y1) / 2.0);
    f.by = to_single((static_cast<double>(y2) + y1) / 2.0);
    const double ax = f.ax, ay = f.ay;
    f.sl = to_single(std::sqrt(ax * ax + ay * ay));
    return f;
}

// Gauss point k (xc, yc) of the element and its distance from (xp, yp).
inline float gauss_point_distance(const ElementFrame& f, int k, float xp, float yp, float& xc, float& yc) {
    const double xi = gauss_points[k];
    xc = to_single(xi * f.ax + f.bx);
    yc = to_single(xi * f.ay + f.by);
    const double dx = static_cast<double>(xp) - xc;
    const double dy = static_cast<double>(yp) - yc;
    return to_single(std::sqrt(dx * dx + dy * dy));
}

// True when (xp, yp) is one of the element's Gauss points: when
// gauss_point_distance would return 0. That is the case exactly when the
// coordinates are equal, so they are compared and no root is taken. With
// dx = double(xp) - xc, dx == 0 iff xp == xc (both are singles, exact in
// double). Otherwise |dx| is at least 2^-149, the spacing of all singles,
// so dx * dx >= 2^-298 does not underflow in double, the root is at least
// 2^-149, and its rounding to single is not 0 (2^-149 is a single). The
// sum of the squares cannot overflow: the coordinates are finite singles.
inline bool on_gauss_point(const ElementFrame& f, float xp, float yp) {
    for (int k = 1; k <= kGaussCount; ++k) {
        const double xi = gauss_points[k];
        if (xp == to_single(xi * f.ax + f.bx) && yp == to_single(xi * f.ay + f.by)) return true;
    }
    return false;
}

}  // namespace bem
