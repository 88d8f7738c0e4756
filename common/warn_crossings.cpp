/*
 * Tries the elements of every loop against those of the same loop and of each later one, and
 * prints one warning per pair of loops that meet. first_meeting stops at its first hit and hands
 * the element numbers and the point back through its reference arguments, from which
 * warn_crossings words the message.
 */
#include "common/warn_crossings.hpp"

#include "cli/messages.hpp"
#include "common/loop_name.hpp"
#include "common/segments_cross.hpp"

namespace bem {
namespace {

// The first element pair of loops b and c (b <= c) that meet, if any.
bool first_meeting(const BoundaryLoops& loops, int b, int c, const float* x, const float* y, int& i_found, int& j_found,
                   double& at_x, double& at_y) {
    for (int i = loops.first[b]; i <= loops.last[b]; ++i) {
        const int ie = loop_next(loops, b, i);
        // Within one loop j starts after i, so each pair is tried once and no element meets
        // itself.
        for (int j = b == c ? i + 1 : loops.first[c]; j <= loops.last[c]; ++j) {
            // The last element ends on the first point: in a loop of nodes 1 to 4, element 4 has
            // je = 1, which makes it a neighbour of element 1.
            const int je = loop_next(loops, c, j);
            // Neighbours share an end point by construction.
            if (b == c && (ie == j || je == i)) continue;
            if (segments_cross(x[i], y[i], x[ie], y[ie], x[j], y[j], x[je], y[je], at_x, at_y)) {
                i_found = i;
                j_found = j;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool warn_crossings(const char* program, const char* file, const BoundaryLoops& loops, const float* x, const float* y) {
    bool any = false;
    for (int b = 1; b <= loops.count; ++b) {
        // Starting at c = b includes the test of a loop against itself.
        for (int c = b; c <= loops.count; ++c) {
            int i = 0, j = 0;
            double at_x = 0.0, at_y = 0.0;
            if (!first_meeting(loops, b, c, x, y, i, j, at_x, at_y)) continue;
            any = true;
            if (b == c) {
                cli::print_warning(program, file,
                                   "elements %d and %d of %s cross at (%g, %g): a boundary must not cross itself", i, j,
                                   loop_name(loops, b).text, at_x, at_y);
            } else {
                cli::print_warning(program, file,
                                   "element %d of boundary %d and element %d of boundary %d cross at (%g, %g): "
                                   "boundaries must not cross each other",
                                   i, b, j, c, at_x, at_y);
            }
        }
    }
    return any;
}

}  // namespace bem
