// The solved boundary and the interior results, in double precision.
//   constant potential: u[j], q[j] at node j;
//   linear potential:   u[i] at node i; q[2e], q[2e+1] the flux at the first
//                       and the second end of element e;
//   elastic:            u[2j], u[2j+1] the displacement of node j, q[2j],
//                       q[2j+1] its traction.
// interior: per point u, qx, qy (potential) or ux, uy, sxx, sxy, syy.
#pragma once

#include <vector>

namespace bem_solve {

struct Solution {
    std::vector<double> u, q;
    std::vector<double> interior;
    int interior_stride = 3;
};

}  // namespace bem_solve
