// Refuses, before anything is computed, the geometry that would make the
// integrals divide by zero: an element of zero length, and a node or an
// interior point at a Gauss point of an element it is integrated over
// (for a node: the N - 2 elements that do not touch it; for an interior
// point: all elements). The test uses the same float arithmetic as
// element_integrals, so a point is refused exactly when r would be 0;
// points merely close to the boundary pass.
//
// In:  state (N, L, input_name); point_x, point_y: nodes 1..N (element N
//      ends at node 1; slot N + 1 is not read); int_x, int_y: points 1..L.
// Out: the first refusal, naming the element or point; else accepted().
#pragma once

#include "cli/refusal.hpp"
#include "potential_linear/problem_model.hpp"

namespace potential_linear {

cli::Refusal check_geometry(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                            const InteriorVector& int_x, const InteriorVector& int_y);

}  // namespace potential_linear
