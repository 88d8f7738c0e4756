/*
 * Adds up the signed areas of the boundaries; a negative total, clockwise on balance, marks the
 * problem exterior.
 */
#include <cstddef>

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

void mark_exterior(SolvedBoundary& b) {
    double twice_area = 0.0;
    for (int j = 0; j < b.num_elements; ++j) {
        const auto k = static_cast<std::size_t>(j);
        twice_area += b.x1[k] * b.y2[k] - b.x2[k] * b.y1[k];
    }
    b.exterior = twice_area < 0.0;
}

}  // namespace bem_field
