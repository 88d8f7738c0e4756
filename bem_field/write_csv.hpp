// One CSV row a point, after a header: x,y,inside and the quantities
// (potential programs: u,qx,qy; elastic2d: ux,uy,sxx,sxy,syy,von_mises).
// inside is 1 in the region and on its boundary, 0 outside, where the values
// are nan. Numbers in full single precision (%.9g), -0 as 0.
//
// The rows are formatted by `threads` worker threads (0: one per hardware
// thread) in blocks of 1024 rows, and the blocks written in order by the
// calling thread as they are ready; formatting is most of the time a large
// CSV takes.
//
// In: the family, the points and their field, the threads. Out: the text
// on `out`; false when a write failed.
#pragma once

#include <cstdio>

#include "bem_field/field_values.hpp"
#include "bem_field/point_set.hpp"

namespace bem_field {

bool write_csv(std::FILE* out, Family family, const PointSet& points, const FieldValues& field, int threads);

}  // namespace bem_field
