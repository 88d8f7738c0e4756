// Boundary geometry of the verification problems.
// In: corner lists, arcs and element counts. Out: closed boundaries as lists
// of element end points, and the elements (ends, mid-point, outward normal)
// that the exact boundary data and the node comparisons are taken on.
#pragma once

#include <vector>

namespace bem_verify {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// One closed boundary: its element end points in traversal order, the
// region on the left. The last element runs from the last point to the first.
using Boundary = std::vector<Point>;

struct Element {
    int boundary = 0;  // index into the boundary list
    int index = 0;     // position within its boundary
    Point start, end, mid;
    Point normal;      // (dy, -dx) / length: outward when the region is on the left
    double length = 0.0;
    // Whether the boundary turns by more than 50 degrees at the element's
    // start or end: a corner of the region, not the small turns between the
    // chords of a polygonal circle of eight or more sides.
    bool start_is_corner = false;
    bool end_is_corner = false;
};

// The elements of all boundaries, boundary after boundary, in the programs'
// numbering.
std::vector<Element> elements_of(const std::vector<Boundary>& boundaries);

// The closed polygon through `corners`, side k (from corner k to corner k+1,
// the last side back to corner 0) cut into per_side[k] equal elements.
Boundary subdivided_polygon(const std::vector<Point>& corners, const std::vector<int>& per_side);

// The points of side a->b cut into `count` elements whose lengths grow
// geometrically by `ratio` from a; b itself is not included.
std::vector<Point> graded_side(Point a, Point b, int count, double ratio);

// `count` equal chords of the circle of radius r about c, from angle a0 to a1
// (radians; a1 < a0 runs clockwise). The point at a1 is not included.
std::vector<Point> arc_points(Point c, double r, double a0, double a1, int count);

}  // namespace bem_verify
