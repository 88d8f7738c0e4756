// The diagnosis of a boundary and its interior points that every program
// shares: crossing elements, orientation and nesting, interior points
// outside the region or too close to the boundary, and neighbouring
// elements of very different lengths. Warnings and notes only.
#pragma once

#include "diagnosis/boundary_bodies.hpp"
#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/boundary_orientation.hpp"

namespace diagnosis {

struct GeometryDiagnosis {
    bool crossing;  // elements cross: the region is not known
    BoundaryOrientation orientation;
    // The region is bounded (not the exterior problem) and known.
    bool bounded;
    BoundaryBodies bodies;  // when bounded
};

GeometryDiagnosis diagnose_geometry(const char* program, const char* file, const BoundaryLoops& loops, int num_interior,
                                    const float* int_x, const float* int_y);

}  // namespace diagnosis
