// The elements as the evaluation loops read them: start point, unit tangent,
// outward unit normal (to the right of the tangent) and length, one array a
// quantity, with the range of elements of each boundary and each element's
// neighbours along its boundary.
#pragma once

#include <vector>

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

struct ElementTable {
    int count = 0;
    std::vector<double> x1, y1, tx, ty, nx, ny, length;
    std::vector<int> previous, next;  // along the element's own boundary, closing round
};

ElementTable build_element_table(const SolvedBoundary& boundary);

}  // namespace bem_field
