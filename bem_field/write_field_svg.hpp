// A map of one quantity over the grid as a self-contained SVG picture:
// filled colour bands between nicely rounded levels, the isolines between
// them labelled with their values, the boundary drawn over it, a colour
// bar and the title. The cells the boundary crosses are filled from the
// neighbouring values inside, and the picture is clipped to the region, so
// the outside stays blank.
//
// In:  the solved boundary (for the elements), the grid and its field, the
//      index of the quantity, the title. Out: the picture's text.
#pragma once

#include <string>

#include "bem_field/field_values.hpp"
#include "bem_field/grid_spec.hpp"

namespace bem_field {

std::string write_field_svg(const SolvedBoundary& boundary, const GridSpec& grid, const FieldValues& field,
                            int quantity, const std::string& title);

}  // namespace bem_field
