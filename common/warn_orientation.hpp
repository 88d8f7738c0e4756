// Warns of loops that run the wrong way round for their nesting: the region
// lies on the left of every element, so an outer boundary runs anticlockwise
// and a hole clockwise. A boundary that runs clockwise with nothing inside
// it, when every boundary does, is the exterior problem: a note says so.
#pragma once

#include "common/boundary_loops.hpp"
#include "common/boundary_orientation.hpp"

namespace bem {

void warn_orientation(const char* program, const char* file, const BoundaryLoops& loops, const BoundaryOrientation& o);

}  // namespace bem
