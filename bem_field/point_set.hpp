// The points at which the field is wanted, from the three ways of giving
// them. Points are kept in the order given; a grid runs row by row from its
// lower left corner (x fastest), as VTK ImageData stores it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/refusal.hpp"

namespace bem_field {

struct PointSet {
    std::vector<double> x, y;
};

// `x y` a line; `#` starts a comment; blank lines are skipped. A line with
// anything else is refused (cli::Refusal with its line number; the line
// shown with its bytes beyond printable ASCII escaped), as is a NUL byte, a
// line of more than 4096 bytes and a file that cannot be read (a folder).
// The file is read as a stream: nothing but the points is held.
cli::Refusal read_points(std::FILE* in, PointSet& points);

// Points farther from the boundary than this many times its size (the
// larger side of its bounding box, from the box's centre) are refused:
// there the squared distances of the kernels would leave the double range,
// and no value has meaning relative to the boundary any more.
inline constexpr double kFarthestPoint = 1e15;

// The first point beyond that range, as a refusal naming it and its number.
cli::Refusal check_point_range(double xmin, double ymin, double xmax, double ymax, const PointSet& points);

// n >= 2 points from (x1, y1) to (x2, y2), ends included (n = 1: the start).
void line_points(double x1, double y1, double x2, double y2, int n, PointSet& points);

// nx by ny points (each >= 2) spanning the box, corners included.
void grid_points(double xmin, double ymin, double xmax, double ymax, int nx, int ny, PointSet& points);

}  // namespace bem_field
