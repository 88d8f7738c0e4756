#include "diagnosis/warn_interior_points.hpp"

#include <cmath>

#include "cli/messages.hpp"
#include "diagnosis/loop_name.hpp"
#include "geometry/distance_to_segment.hpp"
#include "geometry/point_in_polygon.hpp"

namespace diagnosis {
namespace {

// Prints why point p lies outside the region and returns true, or returns
// false when it lies inside. Inside a bounded region a point lies within an
// odd number of loops (the outer boundary, or an island in a hole); outside
// the boundaries of the exterior problem, within none.
bool warn_outside(const char* program, const char* file, const BoundaryLoops& loops, const BoundaryOrientation& o,
                  int p, double px, double py) {
    int within = 0;
    int innermost = 0;
    for (int b = 1; b <= loops.count; ++b) {
        if (!geometry::point_in_polygon({px, py}, loop_points(loops, b))) continue;
        ++within;
        if (innermost == 0 || o.depth[b] > o.depth[innermost]) innermost = b;
    }
    if (o.exterior) {
        if (within == 0) return false;
        cli::print_warning(program, file,
                           "interior point %d (%g, %g) lies inside %s, outside the exterior region that is solved: "
                           "its values solve nothing",
                           p, px, py, loop_name(loops, innermost).text);
        return true;
    }
    if (within % 2 == 1) return false;
    if (within == 0) {
        cli::print_warning(program, file,
                           "interior point %d (%g, %g) lies outside the region: its values solve nothing", p, px, py);
    } else {
        cli::print_warning(program, file,
                           "interior point %d (%g, %g) lies in the hole bounded by %s: its values solve nothing", p, px,
                           py, loop_name(loops, innermost).text);
    }
    return true;
}

}  // namespace

void warn_interior_points(const char* program, const char* file, const BoundaryLoops& loops,
                          const BoundaryOrientation* o, int num_interior, const float* int_x, const float* int_y) {
    for (int p = 1; p <= num_interior; ++p) {
        const double px = int_x[p];
        const double py = int_y[p];
        // Every element, not only the nearest: a long element a little
        // farther off spoils the rule sooner than a short one close by. The
        // worst is the one nearest in units of its own length.
        int worst = 0;
        double distance = 0.0;
        double length = 0.0;
        for (int b = 1; b <= loops.count; ++b) {
            for (int j = loops.first[b]; j <= loops.last[b]; ++j) {
                const geometry::Point a = loops.point[j], z = loops.point[loop_next(loops, b, j)];
                const double d = geometry::distance_to_segment({px, py}, a, z);
                const double l = std::hypot(z.x - a.x, z.y - a.y);
                if (worst == 0 || d * length < distance * l) {
                    worst = j;
                    distance = d;
                    length = l;
                }
            }
        }
        if (worst != 0 && distance <= kOnBoundary * length) {
            cli::print_warning(program, file,
                               "interior point %d (%g, %g) lies on element %d: the interior formula gives a point on "
                               "the boundary about half of the boundary value there, not the value (bem_field "
                               "evaluates points on the boundary)",
                               p, px, py, worst);
            continue;
        }
        if (o != nullptr && warn_outside(program, file, loops, *o, p, px, py)) continue;
        if (worst != 0 && distance < 0.5 * length) {
            cli::print_warning(program, file,
                               "interior point %d (%g, %g) lies %.3g from element %d, closer than half its length "
                               "%.3g: the four-point rule is not accurate there (bem_field evaluates points near "
                               "the boundary accurately)",
                               p, px, py, distance, worst, length);
        }
    }
}

}  // namespace diagnosis
