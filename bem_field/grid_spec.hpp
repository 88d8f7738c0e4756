// A grid of points: nx by ny over the box, row by row from the lower left
// corner, x fastest (the order of grid_points and of VTK ImageData).
#pragma once

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

struct GridSpec {
    int nx = 0, ny = 0;
    double xmin = 0, ymin = 0, xmax = 1, ymax = 1;
};

// The box of the region: the boundary's bounding box; for the exterior
// problem, whose region has no box, the bounding box doubled about its centre.
GridSpec region_box(const SolvedBoundary& boundary, int nx, int ny);

}  // namespace bem_field
