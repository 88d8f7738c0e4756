/*
 * Builds the Gauss points of every element, then looks for an evaluation point that coincides with
 * one of them. Zero lengths are refused while the table is being built, before any point is
 * compared.
 */
#include "potential_linear/check_geometry.hpp"

#include "common/element_gauss.hpp"
#include "common/input_reader.hpp"

namespace potential_linear {
namespace {

// Element N wraps to node 1 here, because slot N + 1 has not been filled yet when this check runs.
bem::ElementGauss gauss_of(int n, int e, const PointVector& x, const PointVector& y) {
    const int second = e == n ? 1 : e + 1;
    return bem::element_gauss(x[e], y[e], x[second], y[second]);
}

}  // namespace

cli::Refusal check_geometry(const RunState& state, const PointVector& point_x, const PointVector& point_y,
                            const InteriorVector& int_x, const InteriorVector& int_y) {
    const int n = state.num_elements;
    // The Gauss points once per element, then compared with every point.
    bem::ElementGauss gauss[kMaxElements + 1];
    for (int e = 1; e <= n; ++e) {
        gauss[e] = gauss_of(n, e, point_x, point_y);
        if (gauss[e].frame.sl == 0.0f) {
            return bem::zero_length_refusal(e, e, e == n ? 1 : e + 1);
        }
    }
    for (int i = 1; i <= n; ++i) {
        // Visits the elements that do not touch node i. With N = 5 and i = 4, k runs over 5, 6, 7,
        // giving elements 5, 1, 2; elements 3 and 4 meet at the node and are skipped.
        for (int k = i + 1; k <= i + n - 2; ++k) {
            const int e = k > n ? k - n : k;
            if (bem::on_gauss_point(gauss[e], point_x[i], point_y[i])) {
                return bem::on_gauss_point_refusal("node", i, e);
            }
        }
    }
    for (int l = 1; l <= state.num_interior; ++l) {
        for (int e = 1; e <= n; ++e) {
            if (bem::on_gauss_point(gauss[e], int_x[l], int_y[l])) {
                return bem::on_gauss_point_refusal("interior point", l, e);
            }
        }
    }
    return cli::accepted();
}

}  // namespace potential_linear
