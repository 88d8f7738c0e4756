#include "diagnosis/warn_length_ratios.hpp"

#include <cmath>

#include "cli/messages.hpp"

namespace diagnosis {
namespace {

double element_length(const BoundaryLoops& loops, int b, int j) {
    const geometry::Point a = loops.point[j], z = loops.point[loop_next(loops, b, j)];
    return std::hypot(z.x - a.x, z.y - a.y);
}

}  // namespace

void warn_length_ratios(const char* program, const char* file, const BoundaryLoops& loops) {
    for (int b = 1; b <= loops.count; ++b) {
        const int size = loops.last[b] - loops.first[b] + 1;
        // Two elements are neighbours once, not on both sides.
        const int last_pair = size == 2 ? loops.first[b] : loops.last[b];
        if (size < 2) continue;
        for (int j = loops.first[b]; j <= last_pair; ++j) {
            const int k = loop_next(loops, b, j);
            const double lj = element_length(loops, b, j);
            const double lk = element_length(loops, b, k);
            const double ratio = lj > lk ? lj / lk : lk / lj;
            if (!(ratio > kLengthRatioLimit)) continue;
            cli::print_warning(program, file,
                               "elements %d and %d are neighbours whose lengths (%.3g and %.3g) differ by a factor "
                               "of %.2f: the four-point rule is inaccurate next to the shorter one; keep "
                               "neighbours within a factor of 2",
                               j, k, lj, lk, ratio);
        }
    }
}

}  // namespace diagnosis
