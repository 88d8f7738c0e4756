/*
 * Tests pairs of boundary elements for contact and prints a warning for a pair of loops that meet.
 * The outer function walks the pairs of loops and does the printing, while the helper searches one
 * pair of loops and stops at its first hit. Element i is the segment from point i to the point
 * that loop_next gives.
 */
#include "diagnosis/warn_crossings.hpp"

#include "cli/messages.hpp"
#include "diagnosis/loop_name.hpp"
#include "geometry/segments_cross.hpp"

namespace diagnosis {
namespace {

// The first element pair of loops b and c (b <= c) that meet, if any.
bool first_meeting(const BoundaryLoops& loops, int b, int c, int& i_found, int& j_found, geometry::Point& at) {
    for (int i = loops.first[b]; i <= loops.last[b]; ++i) {
        const int ie = loop_next(loops, b, i);
        // Within one loop j starts after i, so a pair is tested once and an element is not tested
        // against itself; two different loops need the full range of c.
        for (int j = b == c ? i + 1 : loops.first[c]; j <= loops.last[c]; ++j) {
            const int je = loop_next(loops, c, j);
            // Neighbours share an end point by construction.
            if (b == c && (ie == j || je == i)) continue;
            const geometry::Point* p = loops.point;
            if (geometry::segments_cross(p[i], p[ie], p[j], p[je], &at)) {
                i_found = i;
                j_found = j;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool warn_crossings(const char* program, const char* file, const BoundaryLoops& loops) {
    bool any = false;
    for (int b = 1; b <= loops.count; ++b) {
        for (int c = b; c <= loops.count; ++c) {
            int i = 0, j = 0;
            geometry::Point at;
            if (!first_meeting(loops, b, c, i, j, at)) continue;
            any = true;
            if (b == c) {
                cli::print_warning(program, file,
                                   "elements %d and %d of %s cross at (%g, %g): a boundary must not cross itself", i, j,
                                   loop_name(loops, b).text, at.x, at.y);
            } else {
                cli::print_warning(program, file,
                                   "element %d of boundary %d and element %d of boundary %d cross at (%g, %g): "
                                   "boundaries must not cross each other",
                                   i, b, j, c, at.x, at.y);
            }
        }
    }
    return any;
}

}  // namespace diagnosis
