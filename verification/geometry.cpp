// Closed boundaries and their elements for the verification problems.
#include "verification/geometry.hpp"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace bem_verify {

// Works in two passes, because a corner flag needs the direction of the following element, which
// for the last element of a boundary is its first.
std::vector<Element> elements_of(const std::vector<Boundary>& boundaries) {
    std::vector<Element> out;
    for (std::size_t b = 0; b < boundaries.size(); ++b) {
        const Boundary& pts = boundaries[b];
        for (std::size_t k = 0; k < pts.size(); ++k) {
            Element e;
            e.boundary = static_cast<int>(b);
            e.index = static_cast<int>(k);
            e.start = pts[k];
            e.end = pts[(k + 1) % pts.size()];
            e.mid = {(e.start.x + e.end.x) / 2.0, (e.start.y + e.end.y) / 2.0};
            const double dx = e.end.x - e.start.x;
            const double dy = e.end.y - e.start.y;
            e.length = std::hypot(dx, dy);
            // Consecutive points must differ, since a zero length would divide zero by zero. The
            // bottom side of a counterclockwise square, from (0, 0) to (2, 0), has dx = 2, dy = 0
            // and the normal (0, -1), pointing out of it.
            e.normal = {dy / e.length, -dx / e.length};
            out.push_back(e);
        }
    }
    // Corners: compare each element's direction with the next one's on its boundary.
    std::size_t first = 0;
    for (const Boundary& pts : boundaries) {
        const std::size_t n = pts.size();
        for (std::size_t k = 0; k < n; ++k) {
            Element& a = out[first + k];
            // `first` is where this boundary's elements begin in `out`; taking the remainder
            // before adding it keeps the neighbour on the same boundary.
            Element& b = out[first + (k + 1) % n];
            const double cos_turn = (a.end.x - a.start.x) * (b.end.x - b.start.x) / (a.length * b.length) +
                                    (a.end.y - a.start.y) * (b.end.y - b.start.y) / (a.length * b.length);
            // The cosine falls as the turn grows, so a smaller cosine means a sharper turn. The
            // limit is about 0.643: an octagon's 45 degrees (0.707) is no corner, a square's 90
            // degrees (0) is one.
            const bool corner = cos_turn < std::cos(50.0 * std::numbers::pi / 180.0);
            a.end_is_corner = corner;
            b.start_is_corner = corner;
        }
        first += n;
    }
    return out;
}

Boundary subdivided_polygon(const std::vector<Point>& corners, const std::vector<int>& per_side) {
    Boundary out;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Point a = corners[k];
        const Point b = corners[(k + 1) % corners.size()];
        const int n = per_side[k];
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            // The side's end corner is left out because the next side starts with it; four
            // elements give t = 0, 0.25, 0.5, 0.75. per_side needs an entry for each corner.
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return out;
}

std::vector<Point> graded_side(Point a, Point b, int count, double ratio) {
    double total = 0.0;
    for (int i = 0; i < count; ++i) total += std::pow(ratio, i);
    std::vector<Point> out;
    double s = 0.0;
    for (int i = 0; i < count; ++i) {
        // Dividing by the sum of all lengths makes the last element end exactly at b. For count 3
        // and ratio 2 the total is 7 and t runs 0, 1/7, 3/7, so the lengths are 1/7, 2/7 and 4/7.
        const double t = s / total;
        out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        s += std::pow(ratio, i);
    }
    return out;
}

std::vector<Point> arc_points(Point c, double r, double a0, double a1, int count) {
    std::vector<Point> out;
    for (int i = 0; i < count; ++i) {
        // The product is already a double, so the division does not truncate. A full circle in
        // four chords gives 0, 90, 180 and 270 degrees, without repeating the first point.
        const double a = a0 + (a1 - a0) * i / count;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

}  // namespace bem_verify
