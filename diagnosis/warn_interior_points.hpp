// Warns of interior points whose values mean little: a point outside the
// region or in a hole (when the orientation is known, i.e. o is not null)
// gets values that solve nothing; a point closer to any element than half
// that element's length gets the four-point rule's inaccurate integrals;
// a point on an element (within kOnBoundary of its length) gets about half
// of the boundary value, since the interior formula has no free term for
// it.
#pragma once

#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/boundary_orientation.hpp"

namespace diagnosis {

inline constexpr double kOnBoundary = 1e-6;

void warn_interior_points(const char* program, const char* file, const BoundaryLoops& loops,
                          const BoundaryOrientation* o, int num_interior, const float* int_x, const float* int_y);

}  // namespace diagnosis
