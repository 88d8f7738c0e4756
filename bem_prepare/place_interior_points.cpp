// Interior points: inside the outer boundary and outside the holes (or, for
// an exterior problem, outside the boundary), away from every element.
#include "bem_prepare/place_interior_points.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bem_prepare/chain_polygons.hpp"
#include "geometry/distance_to_segment.hpp"
#include "geometry/point_in_polygon.hpp"

namespace bem_prepare {
namespace {

// Dropped points named in a note; the rest are counted.
constexpr std::size_t kNamedDrops = 10;

// Polygon 0 is taken to be the outer boundary, which holds only after orient_boundaries has put it
// first. In an exterior problem the point must be outside that one too.
bool in_region(Point p, const Description& d, const std::vector<geometry::Boundary>& polygons) {
    for (std::size_t b = 0; b < polygons.size(); ++b) {
        const bool inside = geometry::point_in_polygon(p, polygons[b]);
        const bool wanted_inside = b == 0 && !d.exterior;
        if (inside != wanted_inside) return false;
    }
    return true;
}

// Whether p is farther than the margins from every element.
bool clear_of_boundary(Point p, const Description& d, const Layout& layout) {
    for (const Chain& c : layout.chains) {
        for (const BoundaryElement& e : c.elements) {
            const double r = geometry::distance_to_segment(p, e.start, e.end);
            // The test is strict and negated, so a point on an element is dropped even with a
            // margin of 0, and so is one whose distance is NaN.
            if (!(r > d.interior.margin)) return false;
            // The relative margin is measured against this element's own length: 0.5 with an
            // element of length 0.2 asks for a distance above 0.1 from it, while a longer
            // neighbour asks for more.
            if (d.interior.relative_margin > 0.0 &&
                !(r > d.interior.relative_margin * std::hypot(e.end.x - e.start.x, e.end.y - e.start.y)))
                return false;
        }
    }
    return true;
}

// The points of one source, made one at a time by point(i), that pass;
// with a note when any do not.
template <typename PointAt>
void keep(std::size_t count, PointAt point, const char* source, int line, const Description& d, const Layout& layout,
          const std::vector<geometry::Boundary>& polygons, std::vector<Point>& out, std::vector<int>& from_line,
          std::vector<Note>& notes) {
    // The dropped points are gathered as text while the loop runs, so the list of them stays short
    // however many points a grid has.
    std::string dropped;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point p = point(i);
        if (in_region(p, d, polygons) && clear_of_boundary(p, d, layout)) {
            out.push_back(p);
            from_line.push_back(line);
            ++kept;
            continue;
        }
        // `i - kept` is the number of points dropped before this one: at i = 7 with 4 kept, 3 have
        // been dropped and this is the fourth.
        if (i - kept < kNamedDrops) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s(%.6g, %.6g)", dropped.empty() ? "" : " ", p.x, p.y);
            dropped += buf;
        }
    }
    // A source that keeps all its points leaves no note; this also covers a count of 0.
    if (kept == count) return;
    const std::size_t drops = count - kept;
    char margin[120];
    if (d.interior.relative_margin > 0.0)
        std::snprintf(margin, sizeof margin, "%g of the boundary or %g times an element's length of that element",
                      d.interior.margin, d.interior.relative_margin);
    else
        std::snprintf(margin, sizeof margin, "%g of the boundary", d.interior.margin);
    char head[300];
    std::snprintf(head, sizeof head, "%s keeps %zu of %zu points; dropped as outside the region or within %s: ", source,
                  kept, count, margin);
    std::string text = head + dropped;
    if (drops > kNamedDrops) text += " and " + std::to_string(drops - kNamedDrops) + " more";
    notes.push_back({line, text});
}

// n points from a to b, both ends included (a alone when n is 1).
Point between(Point a, Point b, std::size_t i, std::size_t n) {
    // n points leave n - 1 gaps, so with n = 5 the point i = 1 lies at t = 0.25. The case n = 1 is
    // set apart because it would divide by zero.
    const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace

std::vector<Point> place_interior_points(const Description& d, const Layout& layout, std::vector<Note>& notes,
                                         std::vector<int>& from_line) {
    const std::vector<geometry::Boundary> polygons = chain_polygons(layout);
    std::vector<Point> out;
    // `from_line` runs parallel to the returned points: keep() appends to both together, so entry
    // k is the line of point k. Entries left by a caller would shift that match.
    from_line.clear();
    const InteriorDescription& in = d.interior;
    if (!in.points.empty())
        keep(
            in.points.size(), [&](std::size_t i) { return in.points[i]; }, "the list of interior points",
            in.points_line, d, layout, polygons, out, from_line, notes);
    for (const InteriorLine& l : in.lines) {
        const std::size_t n = static_cast<std::size_t>(l.count);
        keep(
            n, [&](std::size_t i) { return between(l.from, l.to, i, n); }, "the interior line", l.line, d, layout,
            polygons, out, from_line, notes);
    }
    for (const InteriorGrid& g : in.grids) {
        // The counts are widened before they are multiplied, so that the product of two large int
        // values is not formed in int.
        const std::size_t nx = static_cast<std::size_t>(g.nx), ny = static_cast<std::size_t>(g.ny);
        keep(
            nx * ny,
            [&](std::size_t k) {
                // The points run along x first, row after row: with nx = 3, k = 7 is column 1 of
                // row 2. Each call of between() uses the count of its own direction, and only that
                // coordinate is taken from it.
                return Point{between(g.from, g.to, k % nx, nx).x, between(g.from, g.to, k / nx, ny).y};
            },
            "the interior grid", g.line, d, layout, polygons, out, from_line, notes);
    }
    return out;
}

}  // namespace bem_prepare
