// The area a closed boundary encloses, positive when it runs anticlockwise
// and negative when clockwise (the shoelace sum over its elements).
#pragma once

#include "geometry/boundary.hpp"

namespace geometry {

double signed_area(const Boundary& boundary);

}  // namespace geometry
