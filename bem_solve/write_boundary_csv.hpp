// write_boundary_csv: the boundary solution as CSV, a header and one row a
// node, every number with 17 significant digits (it reads back exactly):
//   pot_const, pot_multi: node,boundary,x,y,u,q           (x, y the node)
//   pot_linear:           node,x,y,u,q_prenodal,q_postnodal
//   elastic2d:            node,boundary,x,y,ux,uy,tx,ty
// Nodes and boundaries are numbered from 1, as in the report.
#pragma once

#include <cstdio>

#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/solution.hpp"

namespace bem_solve {

void write_boundary_csv(std::FILE* out, const Problem& problem, const Elements& elements, const Solution& solution);

}  // namespace bem_solve
