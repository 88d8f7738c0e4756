// Warns of elements that cross or touch elements other than their two
// neighbours: within one loop the polygon is not simple, across two loops
// the boundaries overlap. One warning for each pair of loops (a loop with
// itself included), naming the first such pair of elements.
// Returns true when any was found: orientation and nesting mean nothing then.
#pragma once

#include "diagnosis/boundary_loops.hpp"

namespace diagnosis {

bool warn_crossings(const char* program, const char* file, const BoundaryLoops& loops);

}  // namespace diagnosis
