// The geometry every Kelvin integral of one straight element starts from,
// shared so that the integrals and the geometry check form r with the same
// float arithmetic: "refused" there means exactly "r would be 0" here.
#pragma once

#include <cmath>

#include "common/element_frame.hpp"

namespace elastostatics {

// 4 pi as the kernels carry it.
inline constexpr double kFourPi = 12.5663704;

using bem::ElementFrame;
using bem::element_frame;

// Midpoint of two points, as the nodes are placed.
inline float midpoint(float a, float b) { return bem::to_single((static_cast<double>(a) + b) / 2.0); }

// Distance of P from the element's line, positive when P lies on the left
// of the element, so that d / r is the normal derivative of r. A vertical
// element has no slope and takes the first branch.
inline float signed_distance(float xp, float yp, float x1, float y1, float x2, float y2,
                             const ElementFrame& frame) {
    float d;
    if (frame.ax == 0.0f) {
        d = bem::to_single(std::fabs(static_cast<double>(xp) - x1));
    } else {
        const float s = bem::to_single(static_cast<double>(frame.ay) / frame.ax);
        d = bem::to_single(
            std::fabs(static_cast<double>(s) * xp - yp + y1 - static_cast<double>(s) * x1) /
            std::sqrt(static_cast<double>(s) * s + 1.0));
    }
    const double c = (static_cast<double>(x1) - xp) * (static_cast<double>(y2) - yp) -
                     (static_cast<double>(x2) - xp) * (static_cast<double>(y1) - yp);
    if (c < 0.0) d = -d;
    return d;
}

}  // namespace elastostatics
