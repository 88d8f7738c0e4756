// A straight element of a closed boundary, with what the tools ask of it:
// its ends, mid-point, outward normal, length and whether it meets a corner.
#pragma once

#include "geometry/point.hpp"

namespace geometry {

struct Element {
    int boundary = 0;  // index into the boundary list
    int index = 0;     // position within its boundary
    Point start, end, mid;
    Point normal;  // (dy, -dx) / length: outward when the region is on the left
    double length = 0.0;
    // Whether the boundary turns by more than 50 degrees at the element's
    // start or end: a corner of the region, not the small turns between the
    // chords of a polygonal circle of eight or more sides.
    bool start_is_corner = false;
    bool end_is_corner = false;
};

}  // namespace geometry
