// The values at a point on the boundary as the limit of the values inside:
// the potential or the displacement of the boundary integral representation
// evaluated kLimitFraction of the element's length inside the foot of the
// point, along the element's inward normal, or at an element end along the
// bisector of the two elements' normals. So the value on the boundary
// continues the values inside without a step, also on constant elements,
// whose node values are one value for the whole element (along an element
// the limit varies; at an element end of the potential programs it is about
// the mean of the two node values).
//
// 1e-8 of a length: the value differs from the limit by that fraction of
// the gradient times the length (times its logarithm at an end), and a
// point that near a node, whose coordinates are rounded to 1e-16 of their
// size, still has its angles from the elements to 1e-8.
//
// Two exceptions, where the representation has no limit:
//   - the displacement of elastic2d at an element end grows like ln(1/d),
//     d the distance, from the jump of the displacements between constant
//     elements: there the mean of the two node values is given (not for
//     a continuous reconstruction, which has no jump and a limit);
//   - the gradient and the stress grow like 1/d at the ends of constant
//     elements, and are taken from the boundary values and their
//     neighbours everywhere on the boundary (boundary_values).
//
// In:  the solved boundary, its element table, the material (elastic2d),
//      the element and the position s / length of the foot.
// Out: out[0 .. quantity_count - 1].
#pragma once

#include "bem_field/element_table.hpp"
#include "exact_kernels/elastic_integrals.hpp"

namespace bem_field {

inline constexpr double kLimitFraction = 1e-8;

void boundary_limit(const SolvedBoundary& boundary, const ElementTable& elements,
                    const exact_kernels::ElasticConstants& material, int element, double position, double* out);

}  // namespace bem_field
