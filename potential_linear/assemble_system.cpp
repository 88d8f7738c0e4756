#include "potential_linear/assemble_system.hpp"

#include "potential_linear/element_integrals.hpp"
#include "potential_linear/place_nodes.hpp"
#include "potential_linear/singular_integrals.hpp"

namespace potential_linear {
namespace {

using bem::to_single;

// Row i: H[i][n] u_n summed over the nodes = G[i][k] q_k summed over the ends.
void collocate(int n, int i, const PointVector& x, const PointVector& y, const IntegrationElement* elements, MatrixG& g,
               MatrixH& h) {
    // The N - 2 elements that do not touch node i, in order after element i.
    for (int k = i + 1; k <= i + n - 2; ++k) {
        const int e = k > n ? k - n : k;
        const int second_node = e == n ? 1 : e + 1;
        float h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2, gy2;
        element_integrals(x[i], y[i], elements[e], h1, h2, g1, g2, hx1, hy1, hx2, hy2, gx1, gy1, gx2, gy2, 0);
        h[i][e] = to_single(static_cast<double>(h[i][e]) + h1);
        h[i][second_node] = to_single(static_cast<double>(h[i][second_node]) + h2);
        g[i][2 * e - 1] = g1;
        g[i][2 * e] = g2;
        // A constant potential carries no flux: the diagonal closes the row sum.
        const double h1d = h1, h2d = h2;
        h[i][i] = to_single(h[i][i] - (h1d + h2d));
    }
    // The element ending at node i (node i is its second end), then the one starting there.
    const int before = i == 1 ? n : i - 1;
    float g1 = 0.0f;
    float g2 = 0.0f;
    singular_integrals(x[before], y[before], x[before + 1], y[before + 1], g1, g2);
    g[i][2 * before - 1] = g2;
    g[i][2 * before] = g1;
    singular_integrals(x[i], y[i], x[i + 1], y[i + 1], g1, g2);
    g[i][2 * i - 1] = g1;
    g[i][2 * i] = g2;
    // Nodes running clockwise (the region outside): the free term 2 pi is missing.
    if (h[i][i] < 0.0f) h[i][i] = to_single(static_cast<double>(h[i][i]) + kTwoPi);
}

// The unknown flux of end k moves to the left, node n's potential to the right.
void exchange_columns(int n, int node, int k, MatrixG& g, MatrixH& h) {
    for (int p = 1; p <= n; ++p) {
        const float t = h[p][node];
        h[p][node] = -g[p][k];
        g[p][k] = -t;
    }
}

// Both ends at the node prescribe the potential: their single flux takes
// end k's coefficients too, and end k's potential is ignored.
void merge_flux_columns(int n, int node, int k, MatrixG& g, MatrixH& h) {
    for (int p = 1; p <= n; ++p) {
        h[p][node] = to_single(static_cast<double>(h[p][node]) - g[p][k]);
        g[p][k] = 0.0f;
    }
}

}  // namespace

void assemble_system(const RunState& state, PointVector& point_x, PointVector& point_y, MatrixG& matrix_g,
                     MatrixH& matrix_h, NodeVector& rhs, const EndVector& bc_value, const EndCodes& code) {
    const int n = state.num_elements;
    for (int i = 1; i <= n; ++i) {
        for (int c = 1; c <= n; ++c) matrix_h[i][c] = 0.0f;
        for (int c = 1; c <= 2 * n; ++c) matrix_g[i][c] = 0.0f;
    }
    place_nodes(state, point_x, point_y);

    // Each element's frame, Gauss points and normal once, not once per node.
    IntegrationElement elements[kMaxElements + 1];
    for (int e = 1; e <= n; ++e) {
        elements[e] = integration_element(point_x[e], point_y[e], point_x[e + 1], point_y[e + 1]);
    }
    for (int i = 1; i <= n; ++i) collocate(n, i, point_x, point_y, elements, matrix_g, matrix_h);

    // Element ends in index order; an end with a prescribed flux keeps its G column.
    for (int j = 1; j <= n; ++j) {
        for (int r = 1; r <= 2; ++r) {
            const int k = 2 * j + r - 2;
            if (code[k] >= 1) continue;
            if (k == 2 * n) {
                // Node 1, prenodal side.
                if (code[1] >= 1) {
                    exchange_columns(n, 1, k, matrix_g, matrix_h);
                } else {
                    merge_flux_columns(n, 1, k, matrix_g, matrix_h);
                }
            } else if ((j == 1 && r == 1) || r == 2 || code[2 * j - 2] == 1) {
                exchange_columns(n, j + r - 1, k, matrix_g, matrix_h);
            } else {
                // Postnodal side of node j, whose prenodal end already took column j.
                merge_flux_columns(n, j, k, matrix_g, matrix_h);
            }
        }
    }

    // R = G V
    for (int p = 1; p <= n; ++p) {
        float sum = 0.0f;
        for (int k = 1; k <= 2 * n; ++k) {
            const double g = matrix_g[p][k];
            sum = to_single(sum + g * bc_value[k]);
        }
        rhs[p] = sum;
    }
}

}  // namespace potential_linear
