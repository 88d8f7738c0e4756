// The boundaries of a layout as polygons: each chain's element starts.
#pragma once

#include <vector>

#include "bem_prepare/layout.hpp"
#include "geometry/boundary.hpp"

namespace bem_prepare {

std::vector<geometry::Boundary> chain_polygons(const Layout& layout);

}  // namespace bem_prepare
