#include "potential_linear/evaluate_interior.hpp"

#include "potential_linear/element_integrals.hpp"

namespace potential_linear {
namespace {

using bem::to_single;

void exchange(float& a, float& b) {
    const float t = a;
    a = b;
    b = t;
}

// The counterpart of the column operations of the assembly, same order, same tests.
void sort_boundary_values(int n, NodeVector& u, EndVector& v, const EndCodes& code) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 2; ++j) {
            const int k = 2 * i + j - 2;
            if (code[k] >= 1) continue;
            if (k == 2 * n) {
                if (code[1] >= 1) {
                    exchange(u[1], v[2 * n]);
                } else {
                    v[2 * n] = v[1];  // node 1's single flux, already in V[1]
                }
            } else if ((i == 1 && j == 1) || j == 2 || code[2 * i - 2] == 1) {
                exchange(u[i + j - 1], v[k]);
            } else {
                v[2 * i - 1] = v[2 * i - 2];  // one flux for both sides of node i
            }
        }
    }
}

// u(p) = (sum over elements of q G - u H) / 2 pi, and its x and y derivatives.
void evaluate_point(int n, float xp, float yp, const NodeVector& u, const EndVector& v,
                    const IntegrationElement* elements, float& int_u, float& int_qx, float& int_qy) {
    int_u = 0.0f;
    int_qx = 0.0f;
    int_qy = 0.0f;
    for (int j = 1; j <= n; ++j) {
        float h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2, gy2;
        element_integrals(xp, yp, elements[j], h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2, gy2, 1);
        const double ua = u[j];
        const double ub = j == n ? u[1] : u[j + 1];
        const double qa = v[2 * j - 1];
        const double qb = v[2 * j];
        // sum of q G - u H over the element's two ends, and its derivatives.
        int_u = to_single(int_u + qa * g1 + qb * g2 - ua * h1 - ub * h2);
        int_qx = to_single(int_qx + qa * gx1 + qb * gx2 - ua * hx1 - ub * hx2);
        int_qy = to_single(int_qy + qa * gy1 + qb * gy2 - ua * hy1 - ub * hy2);
    }
    int_u = to_single(static_cast<double>(int_u) / kTwoPi);
    int_qx = to_single(static_cast<double>(int_qx) / kTwoPi);
    int_qy = to_single(static_cast<double>(int_qy) / kTwoPi);
}

}  // namespace

void evaluate_interior(const RunState& state, NodeVector& rhs, EndVector& bc_value, const EndCodes& code,
                       const InteriorVector& int_x, const InteriorVector& int_y, const PointVector& point_x,
                       const PointVector& point_y, InteriorVector& int_u, InteriorVector& int_qx,
                       InteriorVector& int_qy) {
    const int n = state.num_elements;
    sort_boundary_values(n, rhs, bc_value, code);
    // Each element's frame, Gauss points and normal once, not once per point.
    IntegrationElement elements[kMaxElements + 1];
    for (int e = 1; e <= n; ++e) {
        elements[e] = integration_element(point_x[e], point_y[e], point_x[e + 1], point_y[e + 1]);
    }
    for (int l = 1; l <= state.num_interior; ++l) {
        evaluate_point(n, int_x[l], int_y[l], rhs, bc_value, elements, int_u[l], int_qx[l], int_qy[l]);
    }
}

}  // namespace potential_linear
