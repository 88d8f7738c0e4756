// The elements as the assembly and the interior stage read them: first end,
// unit tangent, length and mid-point, one array a quantity, 0-based.
#pragma once

#include <vector>

#include "bem_solve/problem.hpp"
#include "cli/refusal.hpp"

namespace bem_solve {

struct Elements {
    int count = 0;
    std::vector<double> x1, y1, x2, y2, tx, ty, length, mid_x, mid_y;
};

Elements elements_of(const Problem& problem);

// The programs' refusal of an element whose ends coincide, with its 1-based
// numbers; accepted() when every element has a length.
cli::Refusal check_elements(const Problem& problem, const Elements& elements);

}  // namespace bem_solve
