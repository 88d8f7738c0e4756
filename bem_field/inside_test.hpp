// Where a point lies: in the region, outside it, or on the boundary.
//
// The boundary's elements subtend at P the angles theta_j (the H integrals
// of the potential programs, in closed form for a straight element); their
// sum is -2 pi w, w the number of times the boundary winds round P
// anticlockwise. The region lies on the left of every element, so it is
// where w = 1 for a bounded region (outer contour anticlockwise, holes
// clockwise) and where w = 0 for the exterior problem (every boundary
// clockwise: the unbounded part of the plane). Holes, several boundaries
// and the exterior problem need no other rule.
//
// A point nearer to an element than kOnBoundaryFraction of that element's
// length is on the boundary: it gets the boundary values of the nearest
// element, at the foot of the perpendicular.
//
// In:  the element table; whether the problem is exterior; P.
// Out: the class, and for a point on the boundary the element (0-based)
//      and the position s / length (0..1) of the foot on it.
#pragma once

#include "bem_field/element_table.hpp"

namespace bem_field {

inline constexpr double kOnBoundaryFraction = 1e-6;

enum class PointKind : unsigned char { outside = 0, inside = 1, on_boundary = 2 };

struct PointClass {
    PointKind kind = PointKind::outside;
    int element = -1;
    double position = 0.0;
};

PointClass inside_test(const ElementTable& elements, bool exterior, double px, double py);

}  // namespace bem_field
