/*
 * Runs the shared geometry checks in a fixed order, the crossing test first, because orientation
 * and nesting are worked out only for a boundary without crossing elements.
 */
#include "common/diagnose_geometry.hpp"

#include "common/warn_crossings.hpp"
#include "common/warn_interior_points.hpp"
#include "common/warn_length_ratios.hpp"
#include "common/warn_orientation.hpp"

namespace bem {

GeometryDiagnosis diagnose_geometry(const char* program, const char* file, const BoundaryLoops& loops, const float* x,
                                    const float* y, int num_interior, const float* int_x, const float* int_y) {
    GeometryDiagnosis d{};
    d.crossing = warn_crossings(program, file, loops, x, y);
    if (!d.crossing) {
        d.orientation = boundary_orientation(loops, x, y);
        warn_orientation(program, file, loops, d.orientation);
    }
    // After a crossing the orientation is still all zero and its exterior flag false, so the
    // crossing must be tested as well.
    d.bounded = !d.crossing && !d.orientation.exterior;
    warn_interior_points(program, file, loops, x, y, d.crossing ? nullptr : &d.orientation, num_interior, int_x, int_y);
    warn_length_ratios(program, file, loops, x, y);
    return d;
}

}  // namespace bem
