// The diagnosis of a boundary and its interior points that every program
// shares: crossing elements, orientation and nesting, interior points
// outside the region or too close to the boundary, and neighbouring
// elements of very different lengths. Warnings and notes only.
#pragma once

#include "common/boundary_loops.hpp"
#include "common/boundary_orientation.hpp"

namespace bem {

struct GeometryDiagnosis {
    bool crossing;  // elements cross: the region is not known
    BoundaryOrientation orientation;
    // The region is bounded (not the exterior problem) and known.
    bool bounded;
};

GeometryDiagnosis diagnose_geometry(const char* program, const char* file, const BoundaryLoops& loops, const float* x,
                                    const float* y, int num_interior, const float* int_x, const float* int_y);

}  // namespace bem
