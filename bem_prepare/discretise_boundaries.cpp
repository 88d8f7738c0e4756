// Pieces to elements, with the neighbour rule at the joints.
#include "bem_prepare/discretise_boundaries.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "bem_prepare/expand_pieces.hpp"
#include "bem_prepare/piece_name.hpp"
#include "geometry/graded_parameters.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

// Where an element end lies on its piece: its fraction of the way from the
// start and from the end. The point is placed from the nearer end, so that
// the ends of a symmetric piece are mirror images bit for bit (and the
// mid-point of its middle element, (a + b)/2, is exactly the middle).
struct Fraction {
    double from_start = 0.0, from_end = 1.0;
    bool mirrored = false;  // a symmetric piece's: placed from the nearer end
};

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

Point point_at(const Piece& p, Fraction f) {
    const bool near_start = !f.mirrored || f.from_start <= f.from_end;
    if (p.kind == PieceKind::line) {
        if (near_start)
            return {p.from.x + f.from_start * (p.to.x - p.from.x), p.from.y + f.from_start * (p.to.y - p.from.y)};
        return {p.to.x + f.from_end * (p.from.x - p.to.x), p.to.y + f.from_end * (p.from.y - p.to.y)};
    }
    const double sweep = p.end_angle - p.start_angle;
    return arc_point(p, near_start ? p.start_angle + f.from_start * sweep : p.end_angle - f.from_end * sweep);
}

// The element ends of a piece of `count` elements. Without grading, or
// graded at both ends, the second half mirrors the first.
std::vector<Fraction> fractions(const Piece& p, int count) {
    const bool at_start = p.grading == Grading::start || p.grading == Grading::both;
    const bool at_end = p.grading == Grading::end || p.grading == Grading::both;
    const std::vector<double> t = geometry::graded_parameters(count, p.ratio, at_start, at_end);
    const std::size_t n = t.size() - 1;
    const bool symmetric = at_start == at_end;
    std::vector<Fraction> out(t.size());
    for (std::size_t k = 0; k <= n; ++k) {
        out[k] = {t[k], symmetric ? t[n - k] : 1.0 - t[k], symmetric};
    }
    out[0] = {0.0, 1.0, symmetric};
    out[n] = {1.0, 0.0, symmetric};
    return out;
}

double element_length(const Piece& p, const std::vector<Fraction>& t, std::size_t i) {
    return distance(point_at(p, t[i]), point_at(p, t[i + 1]));
}

// Elements added near the joints of a piece by the neighbour rule.
struct Added {
    int at_start = 0, at_end = 0;
};

// The neighbour rule at the joints of one boundary's pieces [first, last):
// where an element is longer than R times the one across the joint, its
// part 1/R of it at the joint is split off, until the two are within R. The
// lengths then fall by R towards the joint, so neighbours within the piece
// stay within R as well (R >= 2).
void keep_neighbours(const Description& d, const std::vector<Piece>& pieces, std::size_t first, std::size_t last,
                     std::vector<std::vector<Fraction>>& t, std::vector<Added>& added) {
    const std::size_t n = last - first;
    const double r = d.neighbour_ratio;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t a = first + k, b = first + (k + 1) % n;
            std::vector<Fraction>& ta = t[a];
            std::vector<Fraction>& tb = t[b];
            const double la = element_length(pieces[a], ta, ta.size() - 2);
            const double lb = element_length(pieces[b], tb, 0);
            if (la > r * lb * (1.0 + 1e-9)) {
                const Fraction before = ta[ta.size() - 2];
                const Fraction split = before.mirrored ? Fraction{1.0 - before.from_end / r, before.from_end / r, true}
                                                       : Fraction{1.0 - (1.0 - before.from_start) / r, 0.0, false};
                ta.insert(ta.end() - 1, split);
                ++added[a].at_end;
                changed = true;
            } else if (lb > r * la * (1.0 + 1e-9)) {
                const double s = tb[1].from_start / r;
                tb.insert(tb.begin() + 1, Fraction{s, 1.0 - s, tb[1].mirrored});
                ++added[b].at_start;
                changed = true;
            }
        }
    }
}

// Grading within the neighbour ratio, and not so steep that the shortest
// element vanishes beside the piece in double precision.
Refusal check_grading(const Piece& p, int count, const std::string& name, double neighbour_ratio) {
    if (p.grading == Grading::none) return cli::accepted();
    if (p.ratio > neighbour_ratio * (1.0 + 1e-12))
        return cli::refuse(p.line,
                           "%s is graded by a ratio of %g, more than the neighbour ratio %g; lower the "
                           "ratio or set neighbour_ratio",
                           name.c_str(), p.ratio, neighbour_ratio);
    const int steps = p.grading == Grading::both ? (count - 1) / 2 : count - 1;
    const double spread = std::pow(p.ratio, steps);
    if (!(spread <= 1e12))
        return cli::refuse(p.line,
                           "%s is graded by a ratio of %g over %d elements: its longest element would be %.3g times "
                           "its shortest, beyond the 1e12 that double precision keeps apart; lower the ratio or the "
                           "count",
                           name.c_str(), p.ratio, count, spread);
    return cli::accepted();
}

}  // namespace

cli::Refusal discretise_boundaries(const Description& d, Layout& layout, std::vector<Note>& notes) {
    // As the description gives it: the piece is named, not its sides.
    for (const BoundaryDescription& b : d.boundaries)
        for (const Piece& p : b.pieces)
            if (p.grading != Grading::none && p.ratio > d.neighbour_ratio * (1.0 + 1e-12))
                if (Refusal r = check_grading(p, 1, piece_name(p), d.neighbour_ratio); r.refused) return r;
    std::size_t first = 0;
    for (std::size_t b = 0; b < layout.boundary_ends.size(); ++b) {
        const std::size_t last = layout.boundary_ends[b];
        std::vector<std::vector<Fraction>> t(last);
        std::vector<Added> added(last);
        for (std::size_t k = first; k < last; ++k) {
            const int count = static_cast<int>(layout.asked[k]);
            if (Refusal r = check_grading(layout.pieces[k], count, piece_name(layout.pieces[k]), d.neighbour_ratio);
                r.refused)
                return r;
            t[k] = fractions(layout.pieces[k], count);
        }
        keep_neighbours(d, layout.pieces, first, last, t, added);
        for (std::size_t k = first; k < last; ++k) {
            const Added& more = added[k];
            if (more.at_start + more.at_end == 0) continue;
            char where[80] = "";
            if (more.at_start > 0 && more.at_end > 0)
                std::snprintf(where, sizeof where, "%d at its start and %d at its end", more.at_start, more.at_end);
            else
                std::snprintf(where, sizeof where, "%d at its %s", more.at_start + more.at_end,
                              more.at_start > 0 ? "start" : "end");
            char text[300];
            std::snprintf(text, sizeof text,
                          "%s takes %zu elements instead of %zu: %s, so that elements meeting at a joint stay within "
                          "a factor %g in length",
                          piece_name(layout.pieces[k]).c_str(), t[k].size() - 1,
                          t[k].size() - 1 - static_cast<std::size_t>(more.at_start + more.at_end), where,
                          d.neighbour_ratio);
            notes.push_back({layout.pieces[k].line, text});
        }
        Chain chain;
        chain.line = d.boundaries[b].line;
        chain.boundary = layout.pieces[first].boundary;
        for (std::size_t k = first; k < last; ++k) {
            const Piece& p = layout.pieces[k];
            const std::vector<Fraction>& tk = t[k];
            const Point end = start_of(layout.pieces[k + 1 < last ? k + 1 : first]);
            for (std::size_t i = 0; i + 1 < tk.size(); ++i) {
                const Point a = i == 0 ? start_of(p) : point_at(p, tk[i]);
                const Point c = i + 2 == tk.size() ? end : point_at(p, tk[i + 1]);
                chain.elements.push_back({a, c, static_cast<int>(k)});
            }
        }
        layout.chains.push_back(chain);
        first = last;
    }
    return cli::accepted();
}

}  // namespace bem_prepare
