#include "potential_constant/assemble_system.hpp"

#include "potential_constant/element_integrals.hpp"
#include "potential_constant/place_nodes.hpp"
#include "potential_constant/singular_integrals.hpp"

namespace potential_constant {

using bem::to_single;

void assemble_system(const ProgramVariant& variant, const ProblemCounts& counts, PointVector& point_x,
                     PointVector& point_y, NodeVector& mid_x, NodeVector& mid_y, Matrix& matrix_g, Matrix& matrix_h,
                     const NodeVector& bc_value, NodeVector& rhs, const CodeArray& code) {
    const int n = counts.num_elements;
    place_nodes(counts, point_x, point_y, mid_x, mid_y);

    // Each element's frame, Gauss points and normal once, not once per node.
    IntegrationElement elements[kMaxElements + 1];
    for (int j = 1; j <= n; ++j) {
        const int e = bem::next_point(j, counts.num_boundaries, counts.last_node);
        elements[j] = integration_element(point_x[j], point_y[j], point_x[e], point_y[e]);
    }

    // H[i][j], G[i][j]: element j seen from node i.
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int e = bem::next_point(j, counts.num_boundaries, counts.last_node);
            if (i != j) {
                float dh_dx, dh_dy, dg_dx, dg_dy;
                element_integrals(mid_x[i], mid_y[i], elements[j], 0, matrix_h[i][j], matrix_g[i][j], dh_dx, dh_dy,
                                  dg_dx, dg_dy);
            } else {
                singular_integrals(point_x[j], point_y[j], point_x[e], point_y[e], matrix_g[i][i]);
                matrix_h[i][i] = variant.h_diagonal;
            }
        }
    }

    // Where the flux is prescribed the potential is the unknown: its column
    // moves to the left-hand side, the flux column to the right.
    for (int j = 1; j <= n; ++j) {
        if (code[j] <= 0) continue;
        for (int r = 1; r <= n; ++r) {
            const float t = matrix_g[r][j];
            matrix_g[r][j] = -matrix_h[r][j];
            matrix_h[r][j] = -t;
        }
    }

    // rhs = H bc_value.
    for (int i = 1; i <= n; ++i) {
        rhs[i] = 0.0f;
        for (int j = 1; j <= n; ++j) {
            rhs[i] = to_single(rhs[i] + static_cast<double>(matrix_h[i][j]) * bc_value[j]);
        }
    }
}

}  // namespace potential_constant
