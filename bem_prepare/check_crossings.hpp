// check_crossings: the elements of all boundaries in, a refusal when an
// element end is not a finite number, or when two elements that are not
// neighbours along a boundary share a point (pieces that cross or touch,
// boundaries that run into each other). Time in proportion to the elements
// (a grid of cells), not to their square.
#pragma once

#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal check_crossings(const Layout& layout);

}  // namespace bem_prepare
