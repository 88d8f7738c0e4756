/*
 * Turns the solution into potentials and fluxes at the nodes, then sums every element's
 * contribution to u and its two derivatives at each interior point. The exchange must come first,
 * because the sums read bc_value as u and rhs as q. The element ends come from next_point, so the
 * closing slot set by place_nodes must still be in place.
 */
#include "potential_constant/evaluate_interior.hpp"

#include "potential_constant/element_integrals.hpp"

namespace potential_constant {

using bem::to_single;

void evaluate_interior(const ProgramVariant& variant, const ProblemCounts& counts, NodeVector& bc_value,
                       NodeVector& rhs, const CodeArray& code, const InteriorVector& int_x, const InteriorVector& int_y,
                       const PointVector& point_x, const PointVector& point_y, InteriorVector& int_u,
                       InteriorVector& int_qx, InteriorVector& int_qy) {
    const int n = counts.num_elements;
    // Where the flux was prescribed, the solved value is the potential.
    for (int i = 1; i <= n; ++i) {
        // The exchange works in place and is its own inverse: a second call on the same arrays
        // would undo it.
        if (code[i] > 0) {
            const float t = bc_value[i];
            bc_value[i] = rhs[i];
            rhs[i] = t;
        }
    }
    // Each element's frame, Gauss points and normal once, not once per point.
    IntegrationElement elements[kMaxElements + 1];
    for (int j = 1; j <= n; ++j) {
        const int e = bem::next_point(j, counts.num_boundaries, counts.last_node);
        elements[j] = integration_element(point_x[j], point_y[j], point_x[e], point_y[e]);
    }
    for (int p = 1; p <= counts.num_interior; ++p) {
        int_u[p] = 0.0f;
        int_qx[p] = 0.0f;
        int_qy[p] = 0.0f;
        for (int j = 1; j <= n; ++j) {
            float h, g, dh_dx, dh_dy, dg_dx, dg_dy;
            // The flag 1 asks for the derivatives too. They divide by the distance to each Gauss
            // point, which check_geometry has required to be non-zero.
            element_integrals(int_x[p], int_y[p], elements[j], 1, h, g, dh_dx, dh_dy, dg_dx, dg_dy);
            const double u = bc_value[j];
            const double q = rhs[j];
            // Formed in double and rounded to single after each element, so the order of the
            // elements can affect the last digits.
            int_u[p] = to_single(int_u[p] + q * g - u * h);
            int_qx[p] = to_single(int_qx[p] + q * dg_dx - u * dh_dx);
            int_qy[p] = to_single(int_qy[p] + q * dg_dy - u * dh_dy);
        }
        // The kernels leave out 1/(2 pi). For u = 1 and q = 0 all round, the h of an inside point
        // add up to about -2 pi, so int_u comes out near 1.
        int_u[p] = to_single(int_u[p] / variant.two_pi);
        int_qx[p] = to_single(int_qx[p] / variant.two_pi);
        int_qy[p] = to_single(int_qy[p] / variant.two_pi);
    }
}

}  // namespace potential_constant
