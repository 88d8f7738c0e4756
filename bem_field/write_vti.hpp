// The grid as VTK XML ImageData (.vti), for ParaView, by the pictures
// library's writer: every quantity as a point-data array and the array
// "inside" (1 in the region and on its boundary, 0 outside), by which
// ParaView's Threshold filter leaves the outside out. The writer's data are
// ascii, where not every VTK reader takes "nan": outside, the quantities
// are written as 0.
// In: the family, the grid and its field. Out: the file's text.
#pragma once

#include <string>

#include "bem_field/field_values.hpp"
#include "bem_field/grid_spec.hpp"

namespace bem_field {

std::string write_vti(Family family, const GridSpec& grid, const FieldValues& field);

}  // namespace bem_field
