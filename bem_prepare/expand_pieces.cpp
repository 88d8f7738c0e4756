// Pieces to lines and arcs, each boundary closed.
#include "bem_prepare/expand_pieces.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "bem_prepare/piece_name.hpp"
#include "geometry/arc_through.hpp"

namespace bem_prepare {
namespace {

using cli::Refusal;

constexpr double kTurn = 2.0 * std::numbers::pi;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A side of a polygon or rectangle, with what the side gives of its own.
Piece side_of(const Piece& p, std::size_t k) {
    // Starts as a copy of the whole piece, so whatever the side does not give itself (conditions,
    // counts, grading, the boundary number) is inherited.
    Piece side = p;
    side.kind = PieceKind::line;
    side.from = p.corners[k];
    // The remainder joins the last corner back to the first: with four corners, side 4 (k = 3)
    // runs from corner 3 to corner 0.
    side.to = p.corners[(k + 1) % p.corners.size()];
    side.side = static_cast<int>(k + 1);
    side.sides.clear();
    for (const SideDescription& s : p.sides) {
        if (s.side != side.side) continue;
        if (s.has_conditions) side.conditions = s.conditions;
        // Count and length are replaced together. If the piece asks for 10 elements and the side
        // only for a length of 0.5, the side's count of 0 must overwrite the 10, because
        // expand_pieces prefers a count above 0 to a length.
        if (s.has_counts) {
            side.elements = s.elements;
            side.element_length = s.element_length;
        }
        if (s.has_grading) {
            side.grading = s.grading;
            side.ratio = s.ratio;
        }
        // From here on messages about this side point at its own table instead of the piece's.
        side.line = s.line;
    }
    return side;
}

// Appends to `out` as it goes, so after a refusal the pieces handled before it are still in there;
// expand_pieces then gives up at once.
Refusal expand(const BoundaryDescription& b, std::vector<Piece>& out) {
    for (const Piece& p : b.pieces) {
        const bool closed =
            p.kind == PieceKind::circle || p.kind == PieceKind::polygon || p.kind == PieceKind::rectangle;
        if (closed && b.pieces.size() > 1)
            return cli::refuse(p.line, "%s is a %s, a whole boundary; give it a [[boundary]] of its own",
                               piece_name(p).c_str(),
                               p.kind == PieceKind::circle    ? "circle"
                               : p.kind == PieceKind::polygon ? "polygon"
                                                              : "rectangle");
        if (p.kind == PieceKind::polygon || p.kind == PieceKind::rectangle) {
            for (std::size_t k = 0; k < p.corners.size(); ++k) {
                Piece side = side_of(p, k);
                // Compares neighbouring corners only, the last with the first included, and only
                // for exact coincidence.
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
            // A full anticlockwise turn from angle 0. arc_point clears the rounding error of the
            // sine at both angles, so the circle's start and end agree and it passes the closure
            // check as a single piece.
            q.start_angle = 0.0;
            q.end_angle = kTurn;
        } else if (p.kind == PieceKind::arc && p.radius == 0.0) {
            // A radius of 0 marks an arc given by three points; an arc that already has a radius
            // keeps its own centre and angles.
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

// The first joint k (piece k to the next) of [first, last) that does not
// close, or last when all do.
std::size_t open_joint(const std::vector<Piece>& pieces, std::size_t first, std::size_t last, double size) {
    // The joint after the last piece leads back to the first. For a boundary of one piece this
    // compares the piece's end with its own start.
    for (std::size_t k = first; k < last; ++k)
        if (distance(end_of(pieces[k]), start_of(pieces[k + 1 < last ? k + 1 : first])) > 1e-9 * size) return k;
    return last;
}

// The piece run the other way: its grading stays at the same place.
void turn(Piece& p) {
    // Only the angles are swapped for an arc, as start_of and end_of work from them. Turning a
    // piece twice restores it, which expand_pieces uses to undo a failed attempt.
    if (p.kind == PieceKind::line)
        std::swap(p.from, p.to);
    else
        std::swap(p.start_angle, p.end_angle);
    if (p.grading == Grading::start)
        p.grading = Grading::end;
    else if (p.grading == Grading::end)
        p.grading = Grading::start;
}

}  // namespace

Point arc_point(const Piece& p, double angle) {
    // At multiples of a right angle cos and sin come out as 1e-16, not 0;
    // the file should say 0 there.
    const double c = std::cos(angle), s = std::sin(angle);
    // The test is on the cosine and sine before scaling, so it does not depend on the radius. At a
    // quarter turn the cosine is about 6e-17, and the point's x becomes exactly the centre's x.
    return {p.centre.x + p.radius * (std::fabs(c) < 1e-15 ? 0.0 : c),
            p.centre.y + p.radius * (std::fabs(s) < 1e-15 ? 0.0 : s)};
}

Point start_of(const Piece& p) { return p.kind == PieceKind::line ? p.from : arc_point(p, p.start_angle); }
Point end_of(const Piece& p) { return p.kind == PieceKind::line ? p.to : arc_point(p, p.end_angle); }

double piece_length(const Piece& p) {
    if (p.kind == PieceKind::line) return distance(p.from, p.to);
    // The absolute value makes a clockwise arc, whose end angle is the smaller, as long as the
    // same arc run anticlockwise.
    return p.radius * std::fabs(p.end_angle - p.start_angle);
}

// Works boundary by boundary: expand first, then check closure, then fix the counts. The pieces
// may be turned in between but not added or removed, so `asked` keeps one entry per piece at the
// same index.
cli::Refusal expand_pieces(const Description& d, Layout& layout, std::vector<Note>& notes) {
    for (const BoundaryDescription& b : d.boundaries) {
        const std::size_t first = layout.pieces.size();
        if (Refusal r = expand(b, layout.pieces); r.refused) return r;
        const std::size_t last = layout.pieces.size();
        std::vector<Piece>& pieces = layout.pieces;
        // Closure, to a billionth of the boundary's size.
        double size = 0.0;
        // Coordinates count as well as lengths, since rounding grows with distance from the
        // origin. A unit square at the origin has size 1 and a tolerance of 1e-9; moved to x =
        // 1000 it tolerates about 1e-6.
        for (std::size_t k = first; k < last; ++k)
            size = std::max(
                {size, std::fabs(start_of(pieces[k]).x), std::fabs(start_of(pieces[k]).y), piece_length(pieces[k])});
        const std::size_t open = open_joint(pieces, first, last, size);
        if (open != last) {
            // One piece listed the wrong way round opens the two joints at
            // its ends: it is one of the two pieces at the first open joint.
            bool turned = false;
            // Turning a single piece would only swap the two ends of the same gap, so there is
            // nothing to try.
            if (last - first > 1) {
                // The later piece is tried first. If piece 1 of 0 to 3 is reversed, joint 0 opens
                // and turning piece 1 closes everything. If piece 0 is reversed, joint 0 is again
                // the first open one; turning piece 1 fails and is undone, then piece 0 works.
                // With two pieces running the same way, the first keeps its direction.
                for (const std::size_t k : {open + 1 < last ? open + 1 : first, open}) {
                    turn(pieces[k]);
                    if (open_joint(pieces, first, last, size) == last) {
                        const Point s = start_of(pieces[k]), e = end_of(pieces[k]);
                        char text[300];
                        std::snprintf(
                            text, sizeof text,
                            "%s is listed the wrong way round; it is taken from (%.9g, %.9g) to (%.9g, %.9g), "
                            "so that each piece starts where the one before it ends",
                            piece_name(pieces[k]).c_str(), s.x, s.y, e.x, e.y);
                        notes.push_back({pieces[k].line, text});
                        turned = true;
                        break;
                    }
                    // Puts the piece back before the next attempt, so that the refusal below
                    // quotes the points as they were listed.
                    turn(pieces[k]);
                }
            }
            if (!turned) {
                const Piece& p = pieces[open];
                const Piece& next = pieces[open + 1 < last ? open + 1 : first];
                const Point e = end_of(p), s = start_of(next);
                if (open + 1 < last)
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
        // One past the boundary's last piece, which is also where the next boundary begins.
        layout.boundary_ends.push_back(last);
        for (std::size_t k = first; k < last; ++k) {
            const Piece& p = pieces[k];
            // Holds for circles and for arcs whose angles span a full turn, with 1e-12 allowed for
            // rounding. They need at least three elements, because two chords between the same two
            // points would lie on top of each other and enclose nothing.
            const bool whole_turn = p.kind == PieceKind::arc && std::fabs(p.end_angle - p.start_angle) >= kTurn - 1e-12;
            const double lowest = whole_turn ? 3.0 : 1.0;
            // A given count wins; otherwise the length is divided and rounded. A piece of length 1
            // with element length 0.3 gives 3.33 and so 3 elements, and one of length 0.1 gives 0,
            // which the lower limit raises to 1.
            const double n = p.elements > 0 ? p.elements : std::round(piece_length(p) / p.element_length);
            layout.asked.push_back(std::max(lowest, n));
        }
    }
    return cli::accepted();
}

}  // namespace bem_prepare
