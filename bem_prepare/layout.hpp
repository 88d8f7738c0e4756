// The boundaries as elements: what discretise_boundaries (or
// read_gmsh_boundaries) makes of the pieces, and what orient_boundaries,
// the checks and assign_conditions work on.
#pragma once

#include <cstddef>
#include <vector>

#include "bem_prepare/description.hpp"

namespace bem_prepare {

// One straight element; `piece` indexes the piece list of the layout, whose
// conditions it takes.
struct BoundaryElement {
    Point start, end;
    int piece = 0;
};

// A closed boundary: element k ends where element k + 1 starts, the last
// where the first starts.
struct Chain {
    int line = 0;      // of the boundary's table (or the geometry file's key)
    int boundary = 0;  // 1-based, as the description numbers it
    std::vector<BoundaryElement> elements;
};

struct Layout {
    std::vector<Piece> pieces;  // polygons taken apart into their sides
    // expand_pieces: where each boundary's pieces end in `pieces`, and the
    // element count each piece asks for (before the neighbour rule; not
    // rounded, so that a count beyond every limit is seen as it is).
    std::vector<std::size_t> boundary_ends;
    std::vector<double> asked;
    std::vector<Chain> chains;
};

}  // namespace bem_prepare
