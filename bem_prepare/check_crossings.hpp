// check_crossings: the elements of all boundaries in, a refusal when two of
// them that are not neighbours along a boundary share a point (pieces that
// cross or touch, boundaries that run into each other).
#pragma once

#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal check_crossings(const Layout& layout);

}  // namespace bem_prepare
