// Where the element ends fall along a side, as fractions of it: count + 1
// values from 0 to 1. Element lengths grow by `ratio` from one to the next
// away from the graded end, or from both ends towards the middle; with
// neither end graded (or ratio 1) the elements are equal.
#pragma once

#include <vector>

namespace geometry {

std::vector<double> graded_parameters(int count, double ratio, bool short_at_start, bool short_at_end);

}  // namespace geometry
