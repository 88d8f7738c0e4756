// Stage 4: the solution sorted back into boundary potentials and fluxes,
// then the potential and its gradient at the interior points.
//
// In:  state.num_elements N, state.num_interior L; rhs: the unknown of each
//      node as assemble_system chose it; bc_value, code: prescribed values
//      and codes of ends 1..2N; point_x, point_y: nodes 1..N + 1 (slot N + 1
//      set by assemble_system); int_x, int_y: interior points 1..L.
// Out: rhs[n]: the potential at node n;
//      bc_value[2e - 1], bc_value[2e]: the flux at the first and at the
//      second end of element e (postnodal flux of node e, prenodal flux of
//      node e + 1, of node 1 for e = N);
//      int_u, int_qx, int_qy: u, du/dx and du/dy at interior points 1..L.
#pragma once

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

void evaluate_interior(const RunState& state, NodeVector& rhs, EndVector& bc_value, const EndCodes& code,
                       const InteriorVector& int_x, const InteriorVector& int_y, const PointVector& point_x,
                       const PointVector& point_y, InteriorVector& int_u, InteriorVector& int_qx,
                       InteriorVector& int_qy);

}  // namespace potential_linear
