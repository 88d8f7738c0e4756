// The grid as VTK XML ImageData (.vti), for ParaView: every quantity as a
// Float64 point-data array (NaN outside the region, which ParaView leaves
// blank) and the UInt8 array "inside" (1 in the region and on its
// boundary, 0 outside). The arrays are base64-encoded binary, the encoding
// in which VTK's XML reader takes NaN.
// In: the family, the grid and its field. Out: the file's text.
#pragma once

#include <string>

#include "bem_field/field_values.hpp"
#include "bem_field/grid_spec.hpp"

namespace bem_field {

std::string write_vti(Family family, const GridSpec& grid, const FieldValues& field);

}  // namespace bem_field
