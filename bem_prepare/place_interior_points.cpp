// Interior points: inside the outer boundary and outside the holes (or, for
// an exterior problem, outside the boundary), away from every element.
#include "bem_prepare/place_interior_points.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bem_prepare/chain_polygons.hpp"
#include "geometry/distance_to_segment.hpp"
#include "geometry/point_in_polygon.hpp"

namespace bem_prepare {
namespace {

bool in_region(Point p, const Description& d, const std::vector<geometry::Boundary>& polygons) {
    for (std::size_t b = 0; b < polygons.size(); ++b) {
        const bool inside = geometry::point_in_polygon(p, polygons[b]);
        const bool wanted_inside = b == 0 && !d.exterior;
        if (inside != wanted_inside) return false;
    }
    return true;
}

double distance_to_boundary(Point p, const Layout& layout) {
    double nearest = 1e300;
    for (const Chain& c : layout.chains)
        for (const BoundaryElement& e : c.elements)
            nearest = std::min(nearest, geometry::distance_to_segment(p, e.start, e.end));
    return nearest;
}

// Keeps the points of one source that pass, with a note when any do not.
void keep(const std::vector<Point>& asked, const char* source, int line, const Description& d, const Layout& layout,
          const std::vector<geometry::Boundary>& polygons, std::vector<Point>& out, std::vector<Note>& notes) {
    std::string dropped;
    std::size_t kept = 0;
    for (const Point p : asked) {
        if (in_region(p, d, polygons) && distance_to_boundary(p, layout) > d.interior.margin) {
            out.push_back(p);
            ++kept;
            continue;
        }
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s(%.6g, %.6g)", dropped.empty() ? "" : " ", p.x, p.y);
        dropped += buf;
    }
    if (kept == asked.size()) return;
    char head[160];
    std::snprintf(head, sizeof head,
                  "%s keeps %zu of %zu points; dropped as outside the region or within %g of the boundary: ", source,
                  kept, asked.size(), d.interior.margin);
    notes.push_back({line, head + dropped});
}

// n points from a to b, both ends included (a alone when n is 1).
Point between(Point a, Point b, int i, int n) {
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

}  // namespace

std::vector<Point> place_interior_points(const Description& d, const Layout& layout, std::vector<Note>& notes) {
    const std::vector<geometry::Boundary> polygons = chain_polygons(layout);
    std::vector<Point> out;
    const InteriorDescription& in = d.interior;
    if (!in.points.empty())
        keep(in.points, "the list of interior points", in.points_line, d, layout, polygons, out, notes);
    for (const InteriorLine& l : in.lines) {
        std::vector<Point> asked;
        asked.reserve(static_cast<std::size_t>(l.count));
        for (int i = 0; i < l.count; ++i) asked.push_back(between(l.from, l.to, i, l.count));
        keep(asked, "the interior line", l.line, d, layout, polygons, out, notes);
    }
    for (const InteriorGrid& g : in.grids) {
        std::vector<Point> asked;
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i)
                asked.push_back({between(g.from, g.to, i, g.nx).x, between(g.from, g.to, j, g.ny).y});
        keep(asked, "the interior grid", g.line, d, layout, polygons, out, notes);
    }
    return out;
}

}  // namespace bem_prepare
