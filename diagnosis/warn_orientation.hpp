// Warns of loops that run the wrong way round for their nesting: the region
// lies on the left of every element, so an outer boundary runs anticlockwise
// and a hole clockwise. A boundary that runs clockwise with nothing inside
// it, when every boundary does, is the exterior problem: a note says so.
#pragma once

#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/boundary_orientation.hpp"

namespace diagnosis {

void warn_orientation(const char* program, const char* file, const BoundaryLoops& loops, const BoundaryOrientation& o);

}  // namespace diagnosis
