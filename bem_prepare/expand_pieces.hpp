// expand_pieces: the boundaries of a description in, their pieces as lines
// and arcs out (layout.pieces, boundary by boundary, with where each
// boundary ends and the element count each piece asks for). A polygon or a
// rectangle becomes its sides, each with what the side gives of its own; a
// circle and a three-point arc become arcs by centre and angles. Each
// boundary must close: each piece starts where the one before it ends. A
// single piece listed the wrong way round is turned, with a note. Refuses a
// boundary that does not close, a circle, polygon or rectangle sharing its
// boundary with other pieces, corners at the same place, an arc whose
// three points are on a line, and a piece without a length.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal expand_pieces(const Description& d, Layout& layout, std::vector<Note>& notes);

// The point of an arc piece at `angle` (radians); at multiples of a right
// angle exactly on the axes.
Point arc_point(const Piece& p, double angle);

// Where a line or arc piece starts and ends, and its length.
Point start_of(const Piece& p);
Point end_of(const Piece& p);
double piece_length(const Piece& p);

}  // namespace bem_prepare
