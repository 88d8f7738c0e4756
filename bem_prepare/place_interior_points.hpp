// place_interior_points: the interior points asked for (a list, points
// along lines, grids) and the oriented boundaries in; the points that lie
// in the region and farther than the margin from every element out, in the
// order asked. A note per list, line or grid names the points dropped.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"

namespace bem_prepare {

std::vector<Point> place_interior_points(const Description& d, const Layout& layout, std::vector<Note>& notes);

}  // namespace bem_prepare
