// Pairs of elements that are not neighbours, by the segment test; only the
// pairs that pass through a common cell of a grid are tested, so that the
// check takes time in proportion to the elements, not to their square.
#include "bem_prepare/check_crossings.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bem_prepare/piece_name.hpp"
#include "geometry/segments_cross.hpp"

namespace bem_prepare {
namespace {

// Where the lines through ab and cd meet; a's place when they are parallel.
Point meeting_point(Point a, Point b, Point c, Point d) {
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::fabs(den) < 1e-300) return a;
    const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

struct Ref {
    std::size_t chain, index;
};

// The cells of a grid of cell size h from `origin` that the segment ab
// passes through (a walk from cell to cell), and the cells beside each
// (touching counts as crossing, and rounding must not hide a touch).
template <typename Visit>
void cells_of(Point a, Point b, Point origin, double h, Visit visit) {
    const auto cell = [&](double v, double o) { return static_cast<std::int64_t>(std::floor((v - o) / h)); };
    std::int64_t cx = cell(a.x, origin.x), cy = cell(a.y, origin.y);
    const std::int64_t ex = cell(b.x, origin.x), ey = cell(b.y, origin.y);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const std::int64_t sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    // Parameter along ab where the walk next crosses a vertical or a horizontal cell edge.
    double tx = dx != 0.0 ? ((static_cast<double>(cx + (sx > 0 ? 1 : 0)) * h + origin.x) - a.x) / dx : 2.0;
    double ty = dy != 0.0 ? ((static_cast<double>(cy + (sy > 0 ? 1 : 0)) * h + origin.y) - a.y) / dy : 2.0;
    const double step_x = dx != 0.0 ? h / std::fabs(dx) : 2.0, step_y = dy != 0.0 ? h / std::fabs(dy) : 2.0;
    for (std::int64_t guard = std::llabs(ex - cx) + std::llabs(ey - cy) + 2; guard > 0; --guard) {
        for (std::int64_t i = -1; i <= 1; ++i)
            for (std::int64_t j = -1; j <= 1; ++j) visit(cx + i, cy + j);
        if (cx == ex && cy == ey) break;
        if (tx < ty) {
            cx += sx;
            tx += step_x;
        } else {
            cy += sy;
            ty += step_y;
        }
    }
}

}  // namespace

cli::Refusal check_crossings(const Layout& layout) {
    // The grid: cells as long as the mean element, over the elements' box.
    std::size_t n = 0;
    double total = 0.0;
    Point low{1e308, 1e308}, high{-1e308, -1e308};
    for (const Chain& c : layout.chains) {
        for (const BoundaryElement& e : c.elements) {
            // A geometry file's node may hold inf or nan.
            if (!(std::isfinite(e.start.x) && std::isfinite(e.start.y))) {
                const Piece& p = layout.pieces[static_cast<std::size_t>(e.piece)];
                return cli::refuse(p.line, "%s has an element end at (%g, %g), not a finite number",
                                   piece_name(p).c_str(), e.start.x, e.start.y);
            }
            ++n;
            total += std::hypot(e.end.x - e.start.x, e.end.y - e.start.y);
            low = {std::min({low.x, e.start.x, e.end.x}), std::min({low.y, e.start.y, e.end.y})};
            high = {std::max({high.x, e.start.x, e.end.x}), std::max({high.y, e.start.y, e.end.y})};
        }
    }
    if (n == 0) return cli::accepted();
    const double span = std::max(high.x - low.x, high.y - low.y);
    // At most about a million cells a side, so that cell numbers stay exact.
    const double h = std::max(total / static_cast<double>(n), span / 1e6);
    std::vector<std::size_t> offset;  // of each chain's first element
    std::size_t before = 0;
    for (const Chain& c : layout.chains) {
        offset.push_back(before);
        before += c.elements.size();
    }
    const bool gridded = std::isfinite(span) && std::isfinite(h) && h > 0.0;

    std::unordered_map<std::uint64_t, std::vector<Ref>> cells;
    const auto key = [](std::int64_t x, std::int64_t y) {
        return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint64_t>(y & 0xffffffff);
    };
    for (std::size_t ca = 0; ca < layout.chains.size(); ++ca) {
        const auto& elements = layout.chains[ca].elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (!gridded) {
                cells[0].push_back({ca, i});
                continue;
            }
            std::vector<std::uint64_t> mine;
            cells_of(elements[i].start, elements[i].end, low, h,
                     [&](std::int64_t x, std::int64_t y) { mine.push_back(key(x, y)); });
            std::sort(mine.begin(), mine.end());
            mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
            for (const std::uint64_t k : mine) cells[k].push_back({ca, i});
        }
    }
    // The first crossing pair in the order of the elements, as a search of
    // every pair would find it.
    bool found = false;
    std::pair<std::size_t, std::size_t> first{0, 0};
    Ref fx{}, fy{};
    for (const auto& [k, refs] : cells) {
        for (std::size_t u = 0; u < refs.size(); ++u) {
            for (std::size_t v = u + 1; v < refs.size(); ++v) {
                Ref x = refs[u], y = refs[v];
                std::size_t gx = offset[x.chain] + x.index, gy = offset[y.chain] + y.index;
                if (gx > gy) {
                    std::swap(x, y);
                    std::swap(gx, gy);
                }
                if (gx == gy) continue;
                if (found && std::make_pair(gx, gy) >= first) continue;
                const std::size_t size = layout.chains[x.chain].elements.size();
                if (x.chain == y.chain && (y.index == x.index + 1 || (x.index == 0 && y.index + 1 == size))) continue;
                const BoundaryElement& ex = layout.chains[x.chain].elements[x.index];
                const BoundaryElement& ey = layout.chains[y.chain].elements[y.index];
                if (!geometry::segments_cross(ex.start, ex.end, ey.start, ey.end)) continue;
                found = true;
                first = {gx, gy};
                fx = x;
                fy = y;
            }
        }
    }
    if (!found) return cli::accepted();
    const BoundaryElement& x = layout.chains[fx.chain].elements[fx.index];
    const BoundaryElement& y = layout.chains[fy.chain].elements[fy.index];
    const Piece& p = layout.pieces[static_cast<std::size_t>(x.piece)];
    const Piece& q = layout.pieces[static_cast<std::size_t>(y.piece)];
    const Point at = meeting_point(x.start, x.end, y.start, y.end);
    if (x.piece == y.piece)
        return cli::refuse(p.line, "%s runs into itself near (%.6g, %.6g)", piece_name(p).c_str(), at.x, at.y);
    return cli::refuse(q.line, "%s crosses %s near (%.6g, %.6g)", piece_name(q).c_str(), piece_name(p).c_str(), at.x,
                       at.y);
}

}  // namespace bem_prepare
