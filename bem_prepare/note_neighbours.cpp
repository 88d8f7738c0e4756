// Neighbouring elements of given boundaries, their length ratios.
#include "bem_prepare/note_neighbours.hpp"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bem_prepare/piece_name.hpp"

namespace bem_prepare {
namespace {

// The limit holds for the whole layout, not for each boundary, since the count it is compared with
// runs on from chain to chain.
constexpr std::size_t kNamedPairs = 5;

double length(const BoundaryElement& e) { return std::hypot(e.end.x - e.start.x, e.end.y - e.start.y); }

}  // namespace

void note_neighbours(const Description& d, const Layout& layout, std::vector<Note>& notes) {
    std::size_t pairs = 0;
    for (const Chain& c : layout.chains) {
        const std::size_t n = c.elements.size();
        // The index wraps, so the last element is also compared with the first. A boundary of one
        // element is skipped, as it would only be compared with itself.
        for (std::size_t k = 0; k < n && n > 1; ++k) {
            const BoundaryElement& a = c.elements[k];
            const BoundaryElement& b = c.elements[(k + 1) % n];
            const double la = length(a), lb = length(b);
            const double ratio = la > lb ? la / lb : lb / la;
            // The slack of 1e-9 keeps rounding from reporting a pair that sits at the limit: with
            // a ratio of 2, lengths 2 and 1 give no note. The negated test also passes over a NaN,
            // which two elements of zero length produce.
            if (!(ratio > d.neighbour_ratio * (1.0 + 1e-9))) continue;
            // Counting goes on past the limit so that the closing note can give the remainder: of
            // 8 pairs, 5 are named and 3 counted.
            if (++pairs > kNamedPairs) continue;
            char text[400];
            std::snprintf(text, sizeof text,
                          "the elements meeting at (%.6g, %.6g) on %s and %s differ in length by a factor of %.3g "
                          "(%.6g and %.6g), more than the neighbour ratio %g: the programs' integration is "
                          "inaccurate beside the shorter one; give the curves sizes that change more gently",
                          a.end.x, a.end.y, piece_name(layout.pieces[static_cast<std::size_t>(a.piece)]).c_str(),
                          piece_name(layout.pieces[static_cast<std::size_t>(b.piece)]).c_str(), ratio, la, lb,
                          d.neighbour_ratio);
            notes.push_back({c.line, text});
        }
    }
    if (pairs > kNamedPairs)
        notes.push_back({d.geometry_line, "and " + std::to_string(pairs - kNamedPairs) +
                                              " more pairs of neighbouring elements beyond the neighbour ratio"});
}

}  // namespace bem_prepare
