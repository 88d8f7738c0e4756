// The values at a point on the boundary, from the solved boundary values of
// the element it lies on, at the position s / length of its foot:
//   potential: u (interpolated along a linear element), and the gradient
//     q n + (du/ds) t, du/ds from the linear variation, or for constant
//     elements from the nodes of the two neighbouring elements;
//   elastic2d: the node's displacement; the stress from the traction
//     (sigma_nn, sigma_nt) and the tangential strain du_t/ds (from the
//     neighbouring nodes) by plane-strain Hooke's law,
//     sigma_tt = (2 mu eps_tt + nu sigma_nn) / (1 - nu).
// In:  the solved boundary, its element table, the element and position.
// Out: out[0 .. quantity_count - 1].
#pragma once

#include "bem_field/element_table.hpp"

namespace bem_field {

void boundary_values(const SolvedBoundary& boundary, const ElementTable& elements, int element, double position,
                     double* out);

}  // namespace bem_field
