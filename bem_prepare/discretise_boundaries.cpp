// Pieces to elements, with the neighbour rule at the joints.
#include "bem_prepare/discretise_boundaries.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <numbers>
#include <string>

#include "bem_prepare/piece_name.hpp"
#include "geometry/arc_through.hpp"
#include "geometry/graded_parameters.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

constexpr double kTurn = 2.0 * std::numbers::pi;
// More elements than any program takes, by far: the neighbour rule gives up there.
constexpr int kElementLimit = 2000;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The point at fraction t of the piece (a line or an arc).
Point point_at(const Piece& p, double t) {
    if (p.kind == PieceKind::line) return {p.from.x + t * (p.to.x - p.from.x), p.from.y + t * (p.to.y - p.from.y)};
    const double a = p.start_angle + t * (p.end_angle - p.start_angle);
    // At multiples of a right angle cos and sin come out as 1e-16, not 0;
    // the file should say 0 there.
    const double c = std::cos(a), s = std::sin(a);
    return {p.centre.x + p.radius * (std::fabs(c) < 1e-15 ? 0.0 : c),
            p.centre.y + p.radius * (std::fabs(s) < 1e-15 ? 0.0 : s)};
}

double piece_length(const Piece& p) {
    if (p.kind == PieceKind::line) return distance(p.from, p.to);
    return p.radius * std::fabs(p.end_angle - p.start_angle);
}

Point start_of(const Piece& p) { return point_at(p, 0.0); }
Point end_of(const Piece& p) { return p.kind == PieceKind::line ? p.to : point_at(p, 1.0); }

std::vector<double> parameters(const Piece& p, int count) {
    const bool at_start = p.grading == Grading::start || p.grading == Grading::both;
    const bool at_end = p.grading == Grading::end || p.grading == Grading::both;
    return geometry::graded_parameters(count, p.ratio, at_start, at_end);
}

// Length of element i of a piece whose element ends fall at fractions t.
double element_length(const Piece& p, const std::vector<double>& t, std::size_t i) {
    return distance(point_at(p, t[i]), point_at(p, t[i + 1]));
}

// Lines and arcs of one boundary: polygons become their sides, circles and
// three-point arcs arcs by centre and angles.
Refusal expand(const BoundaryDescription& b, std::vector<Piece>& out) {
    for (const Piece& p : b.pieces) {
        const bool closed = p.kind == PieceKind::circle || p.kind == PieceKind::polygon;
        if (closed && b.pieces.size() > 1)
            return cli::refuse(p.line, "%s is a %s, a whole boundary; give it a [[boundary]] of its own",
                               piece_name(p).c_str(), p.kind == PieceKind::circle ? "circle" : "polygon");
        if (p.kind == PieceKind::polygon) {
            for (std::size_t k = 0; k < p.corners.size(); ++k) {
                Piece side = p;
                side.kind = PieceKind::line;
                side.from = p.corners[k];
                side.to = p.corners[(k + 1) % p.corners.size()];
                side.side = static_cast<int>(k + 1);
                if (distance(side.from, side.to) == 0.0)
                    return cli::refuse(p.line, "%s has corners %zu and %zu at the same place", piece_name(p).c_str(),
                                       k + 1, (k + 1) % p.corners.size() + 1);
                out.push_back(side);
            }
            continue;
        }
        Piece q = p;
        if (p.kind == PieceKind::circle) {
            if (p.grading != Grading::none)
                return cli::refuse(p.line, "%s is a circle, which takes no grading", piece_name(p).c_str());
            q.kind = PieceKind::arc;
            q.start_angle = 0.0;
            q.end_angle = kTurn;
        } else if (p.kind == PieceKind::arc && p.radius == 0.0) {
            geometry::Arc arc;
            if (!geometry::arc_through(p.from, p.through, p.to, arc))
                return cli::refuse(p.line, "%s: the points from, through and to lie on one line (or two coincide)",
                                   piece_name(p).c_str());
            q.centre = arc.centre;
            q.radius = arc.radius;
            q.start_angle = arc.start_angle;
            q.end_angle = arc.end_angle;
        } else if (p.kind == PieceKind::line && distance(p.from, p.to) == 0.0) {
            return cli::refuse(p.line, "%s starts and ends at the same point", piece_name(p).c_str());
        }
        out.push_back(q);
    }
    return cli::accepted();
}

int initial_count(const Piece& p) {
    const int lowest = p.kind == PieceKind::arc && std::fabs(p.end_angle - p.start_angle) >= kTurn - 1e-12 ? 3 : 1;
    if (p.elements > 0) return std::max(p.elements, lowest);
    const double n = std::round(piece_length(p) / p.element_length);
    return std::max(lowest, n > kElementLimit ? kElementLimit : static_cast<int>(n));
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
                     std::vector<std::vector<double>>& t, std::vector<Added>& added) {
    const std::size_t n = last - first;
    const double r = d.neighbour_ratio;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t a = first + k, b = first + (k + 1) % n;
            std::vector<double>& ta = t[a];
            std::vector<double>& tb = t[b];
            const double la = element_length(pieces[a], ta, ta.size() - 2);
            const double lb = element_length(pieces[b], tb, 0);
            if (la > r * lb * (1.0 + 1e-9)) {
                const double end = ta.back(), before = ta[ta.size() - 2];
                ta.insert(ta.end() - 1, end - (end - before) / r);
                ++added[a].at_end;
                changed = true;
            } else if (lb > r * la * (1.0 + 1e-9)) {
                tb.insert(tb.begin() + 1, tb[0] + (tb[1] - tb[0]) / r);
                ++added[b].at_start;
                changed = true;
            }
        }
    }
}

}  // namespace

cli::Refusal discretise_boundaries(const Description& d, Layout& layout, std::vector<Note>& notes) {
    for (const BoundaryDescription& b : d.boundaries) {
        for (const Piece& p : b.pieces)
            if (p.grading != Grading::none && p.ratio > d.neighbour_ratio * (1.0 + 1e-12))
                return cli::refuse(p.line,
                                   "%s is graded by a ratio of %g, more than the neighbour ratio %g; lower the "
                                   "ratio or set neighbour_ratio",
                                   piece_name(p).c_str(), p.ratio, d.neighbour_ratio);
        const std::size_t first = layout.pieces.size();
        if (Refusal r = expand(b, layout.pieces); r.refused) return r;
        const std::size_t last = layout.pieces.size();
        // Closure: each piece starts where the one before it ends.
        double size = 0.0;
        for (std::size_t k = first; k < last; ++k)
            size = std::max({size, std::fabs(start_of(layout.pieces[k]).x), std::fabs(start_of(layout.pieces[k]).y),
                             piece_length(layout.pieces[k])});
        for (std::size_t k = first; k < last; ++k) {
            const Piece& p = layout.pieces[k];
            const Piece& next = layout.pieces[k + 1 < last ? k + 1 : first];
            const Point e = end_of(p), s = start_of(next);
            if (distance(e, s) > 1e-9 * size) {
                if (k + 1 < last)
                    return cli::refuse(next.line,
                                       "boundary %d does not close: piece %d ends at (%.9g, %.9g) but piece %d starts "
                                       "at (%.9g, %.9g)",
                                       p.boundary, p.index, e.x, e.y, next.index, s.x, s.y);
                return cli::refuse(b.line,
                                   "boundary %d does not close: its last piece ends at (%.9g, %.9g), its first "
                                   "starts at (%.9g, %.9g)",
                                   p.boundary, e.x, e.y, s.x, s.y);
            }
        }
        std::vector<std::vector<double>> t(last);
        std::vector<Added> added(last);
        for (std::size_t k = first; k < last; ++k) t[k] = parameters(layout.pieces[k], initial_count(layout.pieces[k]));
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
        chain.line = b.line;
        chain.boundary = b.pieces.front().boundary;
        for (std::size_t k = first; k < last; ++k) {
            const Piece& p = layout.pieces[k];
            const std::vector<double>& tk = t[k];
            const Point end = start_of(layout.pieces[k + 1 < last ? k + 1 : first]);
            for (std::size_t i = 0; i + 1 < tk.size(); ++i) {
                const Point a = point_at(p, tk[i]);
                const Point c = i + 2 == tk.size() ? end : point_at(p, tk[i + 1]);
                chain.elements.push_back({a, c, static_cast<int>(k)});
            }
        }
        layout.chains.push_back(chain);
    }
    return cli::accepted();
}

}  // namespace bem_prepare
