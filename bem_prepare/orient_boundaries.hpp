// orient_boundaries: the closed boundaries in, each ordered so that the
// region lies on its left: the outer boundary anticlockwise, holes
// clockwise, the single boundary of an exterior problem clockwise. Which is
// which comes from the nesting; the outer boundary is put first, the holes
// follow in the description's order. Refuses a boundary that encloses no
// area, a hole outside the outer boundary, a boundary inside a hole, and an
// exterior problem of more than one boundary.
#pragma once

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal orient_boundaries(const Description& d, Layout& layout);

}  // namespace bem_prepare
