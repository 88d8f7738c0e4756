// Every pair of elements that are not neighbours, by the segment test.
#include "bem_prepare/check_crossings.hpp"

#include <cmath>
#include <cstddef>
#include <string>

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

}  // namespace

cli::Refusal check_crossings(const Layout& layout) {
    for (std::size_t ca = 0; ca < layout.chains.size(); ++ca) {
        for (std::size_t cb = ca; cb < layout.chains.size(); ++cb) {
            const auto& ea = layout.chains[ca].elements;
            const auto& eb = layout.chains[cb].elements;
            for (std::size_t i = 0; i < ea.size(); ++i) {
                for (std::size_t j = ca == cb ? i + 1 : 0; j < eb.size(); ++j) {
                    if (ca == cb && (j == i + 1 || (i == 0 && j + 1 == ea.size()))) continue;
                    const BoundaryElement& x = ea[i];
                    const BoundaryElement& y = eb[j];
                    if (!geometry::segments_cross(x.start, x.end, y.start, y.end)) continue;
                    const Piece& p = layout.pieces[static_cast<std::size_t>(x.piece)];
                    const Piece& q = layout.pieces[static_cast<std::size_t>(y.piece)];
                    const Point at = meeting_point(x.start, x.end, y.start, y.end);
                    if (x.piece == y.piece)
                        return cli::refuse(p.line, "%s runs into itself near (%.6g, %.6g)", piece_name(p).c_str(), at.x,
                                           at.y);
                    return cli::refuse(q.line, "%s crosses %s near (%.6g, %.6g)", piece_name(q).c_str(),
                                       piece_name(p).c_str(), at.x, at.y);
                }
            }
        }
    }
    return cli::accepted();
}

}  // namespace bem_prepare
