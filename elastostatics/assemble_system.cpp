/*
 * Builds the dense equations of the boundary element method for plane elasticity, two rows a node
 * and two columns an element. The integrals of H and G are filled in first, then columns are
 * exchanged in place so that matrix_g multiplies the unknowns and matrix_h the prescribed values,
 * and last the right side is summed. The steps depend on each other in that order.
 */
#include "elastostatics/assemble_system.hpp"

#include "elastostatics/element_geometry.hpp"
#include "elastostatics/element_integrals.hpp"
#include "elastostatics/place_nodes.hpp"
#include "elastostatics/singular_integrals.hpp"

namespace elastostatics {

using bem::to_single;

void assemble_system(const ProblemModel& model, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                     NodeVector& mid_y, SystemMatrix& matrix_g, SystemMatrix& matrix_h, const UnknownVector& bc_value,
                     UnknownVector& rhs, const UnknownCodes& code) {
    const int n_elements = model.num_elements;
    // This comes first because the loops below read the nodes and closing points that it sets.
    place_nodes(model, point_x, point_y, mid_x, mid_y);

    // Each element's frame, Gauss points and normals once, not once per node.
    KelvinElement elements[kMaxElements + 1];
    for (int k = 1; k <= n_elements; ++k) {
        const int e = element_end(model, k);
        elements[k] = kelvin_element(point_x[k], point_y[k], point_x[e], point_y[e]);
    }

    SystemMatrix& g = matrix_g;
    SystemMatrix& h = matrix_h;
    for (int j = 1; j <= n_elements; ++j) {
        // Node 3 owns rows 5 (x) and 6 (y); columns follow the same pattern by element.
        const int row_x = 2 * j - 1;
        const int row_y = 2 * j;
        for (int k = 1; k <= n_elements; ++k) {
            const int e = element_end(model, k);
            const int col_x = 2 * k - 1;
            const int col_y = 2 * k;
            if (j == k) {
                singular_integrals(model.material, point_x[k], point_y[k], point_x[e], point_y[e], g[row_x][col_x],
                                   g[row_x][col_y], g[row_y][col_y]);
                // The free term of a smooth boundary.
                h[row_x][col_x] = 0.5f;
                h[row_y][col_y] = 0.5f;
                h[row_x][col_y] = 0.0f;
                h[row_y][col_x] = 0.0f;
            } else {
                element_integrals(model.material, mid_x[j], mid_y[j], elements[k], h[row_x][col_x], h[row_x][col_y],
                                  h[row_y][col_x], h[row_y][col_y], g[row_x][col_x], g[row_x][col_y], g[row_y][col_y]);
            }
            // The 2 by 2 block of G is symmetric, so both integral routines deliver only three
            // entries and the fourth is copied.
            g[row_y][col_x] = g[row_x][col_y];
        }
    }

    const int n = 2 * n_elements;
    const double mu = model.material.shear_modulus;
    for (int i = 1; i <= n; ++i) {
        // A positive code marks a prescribed traction: the unknown displacement takes H's column
        // to the left and G's goes to the right, both changing sign as they cross. The old H entry
        // is saved since it is overwritten first.
        if (code[i] > 0) {
            for (int r = 1; r <= n; ++r) {
                const float from_h = h[r][i];
                h[r][i] = -g[r][i];
                g[r][i] = -from_h;
            }
        } else {
            // Here the traction is unknown. Multiplying the column by mu makes the unknown t / mu,
            // as G t = (mu G)(t / mu). Columns of G moved to the right stay unscaled because
            // bc_value holds the traction itself.
            for (int r = 1; r <= n; ++r) g[r][i] = to_single(static_cast<double>(g[r][i]) * mu);
        }
    }

    for (int r = 1; r <= n; ++r) {
        rhs[r] = 0.0f;
        for (int i = 1; i <= n; ++i) {
            const double coefficient = h[r][i];
            // Valid only after the exchange, when h holds the columns of known values. Product and
            // sum are formed in double, and the running total returns to single after each term.
            rhs[r] = to_single(rhs[r] + coefficient * bc_value[i]);
        }
    }
}

}  // namespace elastostatics
