// The signed area of loop b, positive when it runs anticlockwise (the
// region inside it on the left).
#pragma once

#include "common/boundary_loops.hpp"

namespace bem {

double loop_signed_area(const BoundaryLoops& loops, int b, const float* x, const float* y);

}  // namespace bem
