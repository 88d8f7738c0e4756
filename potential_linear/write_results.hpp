// Stage 5: the results report, appended to the output file after the echo.
//
// In:  state (N, L, output_name); point_x, point_y: nodes 1..N; rhs: the
//      potential at each node; bc_value: the flux at each element end;
//      int_x, int_y, int_u, int_qx, int_qy: interior points 1..L and their
//      results.
// Out: the node table (u, prenodal and postnodal flux of every node) and,
//      when L > 0, the interior table. Returns false, with a message on
//      standard error, when the file cannot be reopened or written.
#pragma once

#include "potential_linear/problem_model.hpp"

namespace potential_linear {

bool write_results(const RunState& state, const PointVector& point_x, const PointVector& point_y, const NodeVector& rhs,
                   const EndVector& bc_value, const InteriorVector& int_x, const InteriorVector& int_y,
                   const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy);

}  // namespace potential_linear
