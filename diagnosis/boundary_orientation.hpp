// The orientation and nesting of the loops of a boundary whose elements do
// not cross: which way each runs and which loops lie inside which.
#pragma once

#include "diagnosis/boundary_loops.hpp"

namespace diagnosis {

// A loop whose area is at most this times its perimeter squared encloses
// none: its points lie on one line (collinear single-precision points
// leave an area of about 1e-9 of that).
inline constexpr double kNoArea = 1e-7;

struct BoundaryOrientation {
    double area[bem::kMaxBoundaries + 1];    // signed: > 0 anticlockwise, 0 for none
    int depth[bem::kMaxBoundaries + 1];      // how many other loops contain it
    int container[bem::kMaxBoundaries + 1];  // the innermost loop containing it, 0 for none
    // Every loop runs clockwise and none lies inside another: the region
    // solved is the one outside them.
    bool exterior;
};

BoundaryOrientation boundary_orientation(const BoundaryLoops& loops);

}  // namespace diagnosis
