// Elements of closed boundaries: ends, mid-point, normal, length, corners.
#include "geometry/elements_of.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace geometry {

std::vector<Element> elements_of(const std::vector<Boundary>& boundaries) {
    std::vector<Element> out;
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const Boundary& pts = boundaries[b];
        for (std::size_t k = 0; k < pts.size(); ++k) {
            Element e;
            e.boundary = static_cast<int>(b);
            e.index = static_cast<int>(k);
            e.start = pts[k];
            // The modulo joins the last point back to the first; an empty boundary never gets
            // here, so it never divides by zero.
            e.end = pts[(k + 1) % pts.size()];
            e.mid = {(e.start.x + e.end.x) / 2.0, (e.start.y + e.end.y) / 2.0};
            const double dx = e.end.x - e.start.x;
            const double dy = e.end.y - e.start.y;
            e.length = std::hypot(dx, dy);
            e.normal = {dy / e.length, -dx / e.length};
            out.push_back(e);
        }
    }
    // Corners: compare each element's direction with the next one's on its boundary.
    std::size_t first = 0;
    // A second pass, because the last element's successor is the first one and both lengths must
    // be known.
    for (const Boundary& pts : boundaries) {
        const std::size_t n = pts.size();
        for (std::size_t k = 0; k < n; ++k) {
            Element& a = out[first + k];
            Element& b = out[first + (k + 1) % n];
            const double cos_turn = (a.end.x - a.start.x) * (b.end.x - b.start.x) / (a.length * b.length) +
                                    (a.end.y - a.start.y) * (b.end.y - b.start.y) / (a.length * b.length);
            // The cosine falls as the turn grows, left or right alike: a square's 90 degrees gives
            // 0, below cos 50 = 0.643, so a corner; an octagon's 45 gives 0.707, so none.
            const bool corner = cos_turn < std::cos(50.0 * std::numbers::pi / 180.0);
            a.end_is_corner = corner;
            b.start_is_corner = corner;
        }
        // The first pass pushed one element per point, so boundaries of 4 and 8 points start at 0
        // and 4 in out.
        first += n;
    }
    return out;
}

}  // namespace geometry
