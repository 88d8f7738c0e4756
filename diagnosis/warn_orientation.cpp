/*
 * Judges the direction of each loop, given by the sign of its area, against its nesting depth and
 * the direction of its neighbours in the nesting. An exterior problem gets a note and nothing
 * else. Otherwise one pass looks for an anticlockwise outermost loop, and a second prints at most
 * one warning a loop, using first_child to look inward from outermost loops and the container to
 * look outward from nested ones.
 */
#include "diagnosis/warn_orientation.hpp"

#include "cli/messages.hpp"
#include "diagnosis/loop_name.hpp"

namespace diagnosis {
namespace {

// An area of 0 would count as clockwise here; the caller has already passed over such loops.
const char* way(double area) { return area > 0.0 ? "anticlockwise" : "clockwise"; }

// The first loop directly inside b whose area has the given sign, 0 if none.
int first_child(const BoundaryLoops& loops, const BoundaryOrientation& o, int b, bool anticlockwise) {
    // Loops are numbered from 1, which leaves 0 free to mean none. Loops without area are ignored
    // because they have no direction to compare.
    for (int c = 1; c <= loops.count; ++c) {
        if (o.container[c] == b && o.area[c] != 0.0 && (o.area[c] > 0.0) == anticlockwise) return c;
    }
    return 0;
}

}  // namespace

void warn_orientation(const char* program, const char* file, const BoundaryLoops& loops, const BoundaryOrientation& o) {
    if (o.exterior) {
        cli::print_note(program, file, "%s clockwise: the region outside %s is solved (an exterior problem)",
                        loops.count == 1 ? "the boundary runs" : "every boundary runs",
                        loops.count == 1 ? "it" : "them");
        return;
    }
    // This needs a pass of its own: a clockwise outermost loop may be numbered before the
    // anticlockwise one that shows it to be a misplaced hole.
    bool any_outer_anticlockwise = false;
    for (int b = 1; b <= loops.count; ++b) {
        if (o.depth[b] == 0 && o.area[b] > 0.0) any_outer_anticlockwise = true;
    }
    for (int b = 1; b <= loops.count; ++b) {
        const LoopName name = loop_name(loops, b);
        if (o.area[b] == 0.0) {  // no area: no orientation to judge
            cli::print_warning(program, file,
                               "%s encloses no area: its points lie on one line, so there is no region inside it; "
                               "check its points",
                               name.text);
            continue;
        }
        const int c = o.container[b];
        if (o.depth[b] == 0) {
            if (o.area[b] > 0.0) continue;
            // An anticlockwise child is looked at first, since it means that both loops are
            // reversed; a clockwise child means that only this one is.
            const int reversed = first_child(loops, o, b, true);
            const int hole = first_child(loops, o, b, false);
            if (reversed != 0) {
                cli::print_warning(program, file,
                                   "%s runs clockwise and boundary %d inside it anticlockwise: both run the wrong "
                                   "way round; an outer boundary must run anticlockwise and a hole clockwise",
                                   name.text, reversed);
            } else if (hole != 0) {
                cli::print_warning(program, file,
                                   "%s runs clockwise although boundary %d lies inside it; an outer boundary must "
                                   "run anticlockwise",
                                   name.text, hole);
            } else if (any_outer_anticlockwise) {
                cli::print_warning(program, file,
                                   "%s runs clockwise but lies outside the other boundaries; a hole must lie "
                                   "inside the outer boundary",
                                   name.text);
            }
        } else if (o.area[c] > 0.0 && o.depth[c] % 2 == 0 && o.area[b] > 0.0) {
            cli::print_warning(program, file,
                               "%s lies inside boundary %d and runs anticlockwise; a hole must run clockwise",
                               name.text, c);
        } else if (o.depth[b] >= 2 && o.area[c] < 0.0 && o.depth[c] % 2 == 1 && o.area[b] < 0.0) {
            cli::print_warning(program, file,
                               "%s lies inside the hole of boundary %d and runs %s; the region inside it must run "
                               "anticlockwise",
                               name.text, c, way(o.area[b]));
        }
    }
}

}  // namespace diagnosis
