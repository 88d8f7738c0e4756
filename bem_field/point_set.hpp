// The points at which the field is wanted, from the three ways of giving
// them. Points are kept in the order given; a grid runs row by row from its
// lower left corner (x fastest), as VTK ImageData stores it.
#pragma once

#include <string>
#include <vector>

#include "cli/refusal.hpp"

namespace bem_field {

struct PointSet {
    std::vector<double> x, y;
};

// `x y` a line; `#` starts a comment; blank lines are skipped. A line with
// anything else is refused (cli::Refusal with its line number).
cli::Refusal read_points(const std::string& text, PointSet& points);

// n >= 2 points from (x1, y1) to (x2, y2), ends included (n = 1: the start).
void line_points(double x1, double y1, double x2, double y2, int n, PointSet& points);

// nx by ny points (each >= 2) spanning the box, corners included.
void grid_points(double xmin, double ymin, double xmax, double ymax, int nx, int ny, PointSet& points);

}  // namespace bem_field
