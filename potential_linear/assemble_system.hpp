// Stage 2: collocation at every node and the boundary conditions.
//
// In:  state.num_elements N; point_x, point_y: nodes 1..N; code, bc_value:
//      code and prescribed value of element ends 1..2N.
// Out: point_x, point_y: slot N + 1 holds a copy of node 1;
//      matrix_h (N by N): the system matrix, column n multiplying the unknown
//      of node n: its potential when both of its ends prescribe the flux,
//      otherwise the flux of the end that prescribes the potential (one flux
//      for both sides when both do);
//      matrix_g (N by 2N): the coefficients of the prescribed values, 0 in the
//      column of an end whose potential is ignored (the postnodal end of a
//      node with potential on both sides; the prenodal end for node 1);
//      rhs: matrix_g times bc_value, one entry per node.
// Row i is the equation at node i, H u = G q in the 2 pi scaling, with the
// diagonal of H taken from the row sum (plus 2 pi where that is negative).
#pragma once

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

void assemble_system(const RunState& state, PointVector& point_x, PointVector& point_y, MatrixG& matrix_g,
                     MatrixH& matrix_h, NodeVector& rhs, const EndVector& bc_value, const EndCodes& code);

}  // namespace potential_linear
