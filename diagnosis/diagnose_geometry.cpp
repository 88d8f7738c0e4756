/*
 * Runs the geometry checks in the order their results are needed: orientation and bodies are
 * worked out only for loops that do not cross.
 */
#include "diagnosis/diagnose_geometry.hpp"

#include "diagnosis/warn_crossings.hpp"
#include "diagnosis/warn_interior_points.hpp"
#include "diagnosis/warn_length_ratios.hpp"
#include "diagnosis/warn_orientation.hpp"

namespace diagnosis {

GeometryDiagnosis diagnose_geometry(const char* program, const char* file, const BoundaryLoops& loops, int num_interior,
                                    const float* int_x, const float* int_y) {
    GeometryDiagnosis d{};
    d.crossing = warn_crossings(program, file, loops);
    if (!d.crossing) {
        d.orientation = boundary_orientation(loops);
        warn_orientation(program, file, loops, d.orientation);
    }
    // After a crossing, exterior is still false from the zero start, so the crossing has to be
    // tested as well.
    d.bounded = !d.crossing && !d.orientation.exterior;
    if (d.bounded) d.bodies = boundary_bodies(loops, d.orientation);
    // A null pointer tells the check that no orientation was worked out.
    warn_interior_points(program, file, loops, d.crossing ? nullptr : &d.orientation, num_interior, int_x, int_y);
    warn_length_ratios(program, file, loops);
    return d;
}

}  // namespace diagnosis
