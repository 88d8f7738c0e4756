/*
 * Compares the length of each element with that of the next one in its loop and prints at most one
 * warning a loop. A first pass counts the pairs over the limit and remembers the worst; the
 * lengths of that pair are then computed again for the message, whose form depends on whether
 * there was one pair or several.
 */
#include "diagnosis/warn_length_ratios.hpp"

#include <cmath>

#include "cli/messages.hpp"
#include "diagnosis/loop_name.hpp"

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
        // A single element would be compared with itself.
        if (size < 2) continue;
        int pairs = 0, worst = 0;
        double worst_ratio = 0.0;
        for (int j = loops.first[b]; j <= last_pair; ++j) {
            const double lj = element_length(loops, b, j);
            const double lk = element_length(loops, b, loop_next(loops, b, j));
            // The longer length goes on top, so the ratio is at least 1 whichever element comes
            // first: 1 and 4 give 4, as do 4 and 1. One zero length gives infinity, which is
            // reported; two give NaN, which the negated test below skips.
            const double ratio = lj > lk ? lj / lk : lk / lj;
            if (!(ratio > kLengthRatioLimit)) continue;
            ++pairs;
            // The strict comparison keeps the earliest pair on a tie. With lengths 4, 1, 4, 4 the
            // short element makes two pairs of ratio 4, and elements 1 and 2 are named.
            if (worst == 0 || ratio > worst_ratio) {
                worst = j;
                worst_ratio = ratio;
            }
        }
        if (pairs == 0) continue;
        const int j = worst, k = loop_next(loops, b, worst);
        const double lj = element_length(loops, b, j), lk = element_length(loops, b, k);
        if (pairs == 1) {
            cli::print_warning(program, file,
                               "elements %d and %d are neighbours whose lengths (%.3g and %.3g) differ by a factor "
                               "of %.2f: the four-point rule is inaccurate next to the shorter one; keep "
                               "neighbours within a factor of 2",
                               j, k, lj, lk, worst_ratio);
        } else {
            cli::print_warning(program, file,
                               "%d pairs of neighbouring elements of %s differ in length by more than a factor of "
                               "%g, most of all elements %d and %d (lengths %.3g and %.3g, a factor of %.2f): the "
                               "four-point rule is inaccurate next to the shorter ones; keep neighbours within a "
                               "factor of 2",
                               pairs, loop_name(loops, b).text, kLengthRatioLimit, j, k, lj, lk, worst_ratio);
        }
    }
}

}  // namespace diagnosis
