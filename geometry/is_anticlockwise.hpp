// The orientation of a closed boundary: true when it runs anticlockwise
// (the region it encloses on its left), false when clockwise or degenerate.
#pragma once

#include "geometry/boundary.hpp"

namespace geometry {

bool is_anticlockwise(const Boundary& boundary);

}  // namespace geometry
