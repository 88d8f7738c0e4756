// One CSV row a point, after a header: x,y,inside and the quantities
// (potential programs: u,qx,qy; elastic2d: ux,uy,sxx,sxy,syy,von_mises).
// inside is 1 in the region and on its boundary, 0 outside, where the values
// are nan. Numbers in full single precision (%.9g).
// In: the family, the points and their field. Out: the text on `out`;
// false when a write failed.
#pragma once

#include <cstdio>

#include "bem_field/field_values.hpp"
#include "bem_field/point_set.hpp"

namespace bem_field {

bool write_csv(std::FILE* out, Family family, const PointSet& points, const FieldValues& field);

}  // namespace bem_field
