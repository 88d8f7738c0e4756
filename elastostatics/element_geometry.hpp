// The geometry every Kelvin integral of one straight element starts from,
// shared so that the integrals and the geometry check form r with the same
// float arithmetic: "refused" there means exactly "r would be 0" here.
#pragma once

#include <cmath>

#include "common/element_frame.hpp"
#include "common/element_gauss.hpp"

namespace elastostatics {

// 4 pi as the kernels carry it.
inline constexpr double kFourPi = 12.5663704;

using bem::element_frame;
using bem::ElementFrame;

// 4 pi (1 - nu) G, the divisor of the singular integrals, rounded as they
// use it; read_problem refuses a material for which it is not finite.
inline float kelvin_divisor(float shear_modulus, float poisson_ratio) {
    return bem::to_single(static_cast<double>(shear_modulus) * kFourPi * (1.0 - static_cast<double>(poisson_ratio)));
}

// Midpoint of two points, as the nodes are placed.
inline float midpoint(float a, float b) { return bem::to_single((static_cast<double>(a) + b) / 2.0); }

// Distance of P from the element's line, positive when P lies on the left
// of the element, so that d / r is the normal derivative of r. A vertical
// element has no slope and takes the first branch; a nearly vertical one
// whose slope ay / ax is beyond single precision (ax = 5e-41, ay = 0.5)
// takes the second, the cross product with the half-differences, which
// cannot overflow in double. Every other element keeps the slope formula.
inline float signed_distance(float xp, float yp, float x1, float y1, float x2, float y2, const ElementFrame& frame) {
    float d;
    const float s = frame.ax == 0.0f ? 0.0f : bem::to_single(static_cast<double>(frame.ay) / frame.ax);
    if (frame.ax == 0.0f) {
        d = bem::to_single(std::fabs(static_cast<double>(xp) - x1));
    } else if (std::isinf(s)) {
        const double ax = frame.ax;
        const double ay = frame.ay;
        d = bem::to_single(std::fabs(ay * (static_cast<double>(xp) - x1) - ax * (static_cast<double>(yp) - y1)) /
                           std::sqrt(ax * ax + ay * ay));
    } else {
        d = bem::to_single(std::fabs(static_cast<double>(s) * xp - yp + y1 - static_cast<double>(s) * x1) /
                           std::sqrt(static_cast<double>(s) * s + 1.0));
    }
    const double c = (static_cast<double>(x1) - xp) * (static_cast<double>(y2) - yp) -
                     (static_cast<double>(x2) - xp) * (static_cast<double>(y1) - yp);
    if (c < 0.0) d = -d;
    return d;
}

// An element as the Kelvin integrals use it, made once per element by the
// stages that see every element from many points: its ends, frame and
// Gauss points, the normal each integral forms (element_integrals from the
// length in double, stress_integrals from the Jacobian in single), and the
// slope of its line with the root signed_distance divides by in its branch.
struct KelvinElement {
    float x1, y1, x2, y2;
    bem::ElementGauss gauss;
    float nx, ny;                // element_integrals
    float stress_nx, stress_ny;  // stress_integrals
    float slope;                 // ay / ax, 0 when ax == 0
    double root;                 // sqrt(slope^2 + 1), or sqrt(ax^2 + ay^2) when the slope is infinite
};

inline KelvinElement kelvin_element(float x1, float y1, float x2, float y2) {
    KelvinElement e{};
    e.x1 = x1;
    e.y1 = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.gauss = bem::element_gauss(x1, y1, x2, y2);
    const ElementFrame& frame = e.gauss.frame;
    const double length =
        2.0 * std::sqrt(static_cast<double>(frame.ax) * frame.ax + static_cast<double>(frame.ay) * frame.ay);
    e.nx = bem::to_single((static_cast<double>(y2) - y1) / length);
    e.ny = bem::to_single((static_cast<double>(x1) - x2) / length);
    const float jacobian = frame.sl;
    e.stress_nx = bem::to_single((static_cast<double>(y2) - y1) / (2.0 * jacobian));
    e.stress_ny = bem::to_single((static_cast<double>(x1) - x2) / (2.0 * jacobian));
    e.slope = frame.ax == 0.0f ? 0.0f : bem::to_single(static_cast<double>(frame.ay) / frame.ax);
    if (std::isinf(e.slope)) {
        const double ax = frame.ax;
        const double ay = frame.ay;
        e.root = std::sqrt(ax * ax + ay * ay);
    } else {
        e.root = std::sqrt(static_cast<double>(e.slope) * e.slope + 1.0);
    }
    return e;
}

// signed_distance of P from an element made by kelvin_element: the same
// branches and expressions, with the parts that depend on the element alone
// taken from it (tests/elastostatics/kelvin_element_test.cpp holds the two
// to the same bits).
inline float signed_distance(float xp, float yp, const KelvinElement& e) {
    const ElementFrame& frame = e.gauss.frame;
    float d;
    if (frame.ax == 0.0f) {
        d = bem::to_single(std::fabs(static_cast<double>(xp) - e.x1));
    } else if (std::isinf(e.slope)) {
        const double ax = frame.ax;
        const double ay = frame.ay;
        d = bem::to_single(std::fabs(ay * (static_cast<double>(xp) - e.x1) - ax * (static_cast<double>(yp) - e.y1)) /
                           e.root);
    } else {
        const double s = e.slope;
        d = bem::to_single(std::fabs(s * xp - yp + e.y1 - s * e.x1) / e.root);
    }
    const double c = (static_cast<double>(e.x1) - xp) * (static_cast<double>(e.y2) - yp) -
                     (static_cast<double>(e.x2) - xp) * (static_cast<double>(e.y1) - yp);
    if (c < 0.0) d = -d;
    return d;
}

}  // namespace elastostatics
