// Whether (px, py) lies inside the polygon of loop b, whichever way the
// loop runs (the even-odd rule). A point on the polygon may fall either way.
#pragma once

#include "common/boundary_loops.hpp"

namespace bem {

bool point_in_loop(const BoundaryLoops& loops, int b, const float* x, const float* y, double px, double py);

}  // namespace bem
