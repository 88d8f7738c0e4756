// place_interior_points: the interior points asked for (a list, points
// along lines, grids) and the oriented boundaries in; the points that lie
// in the region and farther than the margin from every element (and, with
// a relative margin, farther from each element than that fraction of its
// length, so at least from the nearest one) out, in the order asked, with
// the description's line each came from. A note per list, line or grid
// gives the count dropped and the first few points dropped. Points are
// made one at a time, never all at once.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"

namespace bem_prepare {

std::vector<Point> place_interior_points(const Description& d, const Layout& layout, std::vector<Note>& notes,
                                         std::vector<int>& from_line);

}  // namespace bem_prepare
