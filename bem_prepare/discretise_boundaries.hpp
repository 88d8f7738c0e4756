// discretise_boundaries: the boundaries of a description in, their elements
// out. Each piece gets its element count (given, or from the element
// length), graded as asked; where two pieces meet and the element on one
// side is longer than the neighbour ratio (2 by default) times the other,
// it is split near the joint until the two are within the ratio (a note
// says so). Refuses a boundary that
// does not close, a circle or polygon sharing its boundary with other
// pieces, an arc whose three points are on a line, and grading
// steeper than the neighbour ratio.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal discretise_boundaries(const Description& d, Layout& layout, std::vector<Note>& notes);

}  // namespace bem_prepare
