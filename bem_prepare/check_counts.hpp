// check_counts: the pieces of expand_pieces and the interior points asked
// for in, a refusal from the counts alone, before any point is made: more
// elements or interior points than bem_prepare makes for any solver, and
// (unless `program_capacity` is false) more boundaries or elements than the
// description's program takes. The refusal points at the piece, boundary,
// line or grid that goes past the limit, with the count asked for and the
// limit.
#pragma once

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

// The most elements of all boundaries and the most interior points asked
// for (before dropping) that bem_prepare makes, whatever the solver.
inline constexpr double kMostElements = 100000;
inline constexpr double kMostInteriorAsked = 1000000;

cli::Refusal check_counts(const Description& d, const Layout& layout, bool program_capacity);

}  // namespace bem_prepare
