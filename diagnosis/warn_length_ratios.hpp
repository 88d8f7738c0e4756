// Warns where two neighbouring elements of one loop differ in length by
// more than kLengthRatioLimit: the four-point rule is inaccurate next to the
// shorter one, whose long neighbour is integrated from close by. One line a
// loop: the pair, or how many pairs and the worst of them.
#pragma once

#include "diagnosis/boundary_loops.hpp"

namespace diagnosis {

inline constexpr double kLengthRatioLimit = 3.0;

void warn_length_ratios(const char* program, const char* file, const BoundaryLoops& loops);

}  // namespace diagnosis
