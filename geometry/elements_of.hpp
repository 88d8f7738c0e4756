// The elements of closed boundaries. In: the boundaries. Out: their
// elements, boundary after boundary, in the programs' numbering, with
// normals and corner marks.
#pragma once

#include <vector>

#include "geometry/boundary.hpp"
#include "geometry/element.hpp"

namespace geometry {

std::vector<Element> elements_of(const std::vector<Boundary>& boundaries);

}  // namespace geometry
