// The balance check, from the solved boundary values: per boundary the net
// flux of q out of the region (potential programs), or the resultant force
// of the tractions and its moment about the origin (elastic2d), and the
// sums over all boundaries. With constant elements a node value holds over
// its element (int q ds = q L, int x t_y - y t_x ds = L (x_m t_y - y_m t_x),
// x_m the mid-point); with linear elements q is linear along the element
// (int q ds = L (q_1 + q_2) / 2). A closed potential problem has a net flux
// of 0 and a body in equilibrium a resultant of 0, within the
// discretisation error.
#pragma once

#include <cstdio>
#include <vector>

#include "bem_field/solved_boundary.hpp"

namespace bem_field {

struct BoundaryTotal {
    int elements = 0;
    double flux = 0.0;                    // potential programs
    double force_x = 0.0, force_y = 0.0;  // elastic2d
    double moment = 0.0;                  // elastic2d, about the origin
};

// One entry a boundary, then one for the sum of all.
std::vector<BoundaryTotal> totals(const SolvedBoundary& boundary);

// The table on `out`.
void write_totals(std::FILE* out, const SolvedBoundary& boundary, const std::vector<BoundaryTotal>& rows);

}  // namespace bem_field
