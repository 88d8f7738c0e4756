// Geometric grading towards one or both ends of a side.
#include "geometry/graded_parameters.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace geometry {

std::vector<double> graded_parameters(int count, double ratio, bool short_at_start, bool short_at_end) {
    // Relative length of element i: ratio to the power of its distance (in
    // elements) from the nearest graded end.
    std::vector<double> length(static_cast<std::size_t>(count), 1.0);
    for (int i = 0; i < count; ++i) {
        int steps = 0;
        if (short_at_start && short_at_end)
            steps = std::min(i, count - 1 - i);
        else if (short_at_start)
            steps = i;
        else if (short_at_end)
            steps = count - 1 - i;
        length[static_cast<std::size_t>(i)] = std::pow(ratio, steps);
    }
    double total = 0.0;
    for (double l : length) total += l;
    std::vector<double> t{0.0};
    double s = 0.0;
    for (int i = 0; i + 1 < count; ++i) {
        s += length[static_cast<std::size_t>(i)];
        t.push_back(s / total);
    }
    t.push_back(1.0);
    return t;
}

}  // namespace geometry
