// check_capacity: the elements of discretise_boundaries (or the gmsh
// reader) in, a refusal when they do not fit the description's program
// (its own capacities): more boundaries or elements than it takes, fewer
// than 3 elements for pot_linear's closed polygon, a point beyond the
// single-precision range of its numbers. check_interior_capacity: the
// interior points kept in, a refusal when there are more than the program
// takes. Both refusals point at the piece, boundary or list that goes past
// the limit. A solver without these limits skips both.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

struct Capacity {
    std::size_t boundaries, min_elements, elements, interior;
};

// The program's own capacities.
Capacity capacity_of(Program p);

cli::Refusal check_capacity(const Description& d, const Layout& layout);

cli::Refusal check_interior_capacity(const Description& d, const std::vector<Point>& kept,
                                     const std::vector<int>& kept_from_line);

}  // namespace bem_prepare
