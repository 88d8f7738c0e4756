// A continuous reconstruction of the boundary values of constant elements:
// linear between the nodes (the elements' mid-points) along each boundary,
// so that the field is evaluated from values without the jumps at the
// element ends that give the gradient and the stress their spikes there
// (they grow like 1/d). An O(h^2) change of the boundary values, like the
// discretisation itself; the boundary equations then hold only to that
// order.
//
// Each element becomes two halves with values linear along them: from the
// element's first end to its node, and from the node to its second end;
// the value at an element end is the linear interpolation between the two
// nodes beside it, weighted by the half-lengths. For the potential
// programs the result is a linear-element boundary (evaluated with the
// linear kernels); for elastic2d the halves keep displacement and traction
// at both ends.
//
// In:  a solved boundary of constant elements (pot_const, pot_multi,
//      elastic2d). Out: the reconstruction; a linear boundary is returned
//      as it is.
#pragma once

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

SolvedBoundary continuous_boundary(const SolvedBoundary& boundary);

}  // namespace bem_field
