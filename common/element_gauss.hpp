// An element's frame and its Gauss points, computed once per element by
// the stages that visit every element from many points. The expressions
// are those of element_frame and gauss_point_distance on the same
// operands, so every value has the bits those functions give.
#pragma once

#include <cmath>

#include "common/element_frame.hpp"
#include "common/gauss_rule.hpp"
#include "common/real_types.hpp"

namespace bem {

struct ElementGauss {
    ElementFrame frame;
    float xc[kGaussCount + 1];  // Gauss point k at (xc[k], yc[k]); slot 0 unused
    float yc[kGaussCount + 1];
};

inline ElementGauss element_gauss(float x1, float y1, float x2, float y2) {
    ElementGauss g{};
    g.frame = element_frame(x1, y1, x2, y2);
    for (int k = 1; k <= kGaussCount; ++k) {
        const double xi = gauss_points[k];
        g.xc[k] = to_single(xi * g.frame.ax + g.frame.bx);
        g.yc[k] = to_single(xi * g.frame.ay + g.frame.by);
    }
    return g;
}

// The distance from (xp, yp) to Gauss point k, as gauss_point_distance.
inline float gauss_distance(const ElementGauss& g, int k, float xp, float yp) {
    const double dx = static_cast<double>(xp) - g.xc[k];
    const double dy = static_cast<double>(yp) - g.yc[k];
    return to_single(std::sqrt(dx * dx + dy * dy));
}

// True when (xp, yp) is one of the Gauss points; see on_gauss_point of a
// frame for why comparing the coordinates is the test r == 0.
inline bool on_gauss_point(const ElementGauss& g, float xp, float yp) {
    for (int k = 1; k <= kGaussCount; ++k) {
        if (xp == g.xc[k] && yp == g.yc[k]) return true;
    }
    return false;
}

}  // namespace bem
