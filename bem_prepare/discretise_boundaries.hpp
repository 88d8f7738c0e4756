// discretise_boundaries: the lines and arcs of expand_pieces in, their
// elements out (a chain per boundary). Each piece gets the element count it
// asks for, graded as asked; where two pieces meet and the element on one
// side is longer than the neighbour ratio (2 by default) times the other,
// it is split near the joint until the two are within the ratio (a note
// says so). Element ends of a piece symmetric about its middle come out
// symmetric to the last bit, so a mid-point on the axis is exactly on it.
// Refuses grading steeper than the neighbour ratio, and grading so steep
// that the shortest element is lost to rounding.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal discretise_boundaries(const Description& d, Layout& layout, std::vector<Note>& notes);

}  // namespace bem_prepare
