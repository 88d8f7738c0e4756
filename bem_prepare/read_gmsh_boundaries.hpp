// read_gmsh_boundaries: the gmsh geometry (.geo) or mesh (.msh) file that a
// description names in, its boundaries as elements out. A .geo file's curves
// are meshed in one dimension with the file's own sizes, or with the element
// count of the curve's table; the line elements are chained into closed
// boundaries, and each element takes the conditions of the [curve.NAME]
// table of its physical curve. Refuses a file gmsh cannot read, a curve
// without a physical name, a name without a table or a table without a
// curve, and line elements that do not close into boundaries.
#pragma once

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

cli::Refusal read_gmsh_boundaries(const Description& d, Layout& layout);

}  // namespace bem_prepare
