// discretise_boundaries: the boundaries of a description in, their elements
// out. Each piece gets its element count (given, or from the element
// length), graded as asked; where two pieces meet, the piece with the longer
// element there gets more elements until neighbours are within the
// description's neighbour ratio (a note says so). Refuses a boundary that
// does not close, a circle or polygon sharing its boundary with other
// pieces, an arc whose three points are on a line, and grading steeper
// than the neighbour ratio.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal discretise_boundaries(const Description& d, Layout& layout, std::vector<Note>& notes);

}  // namespace bem_prepare
