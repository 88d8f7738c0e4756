/*
 * Rejects geometry on which the boundary integrals cannot be evaluated. place_nodes has to run
 * first, since the loop reads the closing slot and the mid-points it fills. Each element is then
 * tested for length, against the nodes of the other elements and against the interior points, and
 * the first hit ends the search.
 */
#include "potential_constant/check_geometry.hpp"

#include "common/element_gauss.hpp"
#include "common/input_reader.hpp"
#include "potential_constant/place_nodes.hpp"

namespace potential_constant {

cli::Refusal check_geometry(const ProblemCounts& counts, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                            NodeVector& mid_y, const InteriorVector& int_x, const InteriorVector& int_y) {
    const int n = counts.num_elements;
    place_nodes(counts, point_x, point_y, mid_x, mid_y);
    for (int j = 1; j <= n; ++j) {
        const int e = bem::next_point(j, counts.num_boundaries, counts.last_node);
        // The Gauss points once per element, then compared with every point.
        const bem::ElementGauss gauss = bem::element_gauss(point_x[j], point_y[j], point_x[e], point_y[e]);
        if (gauss.frame.sl == 0.0f) {
            // An end slot of n + 1 is the closing copy of point 1 and is reported as point 1.
            return bem::zero_length_refusal(j, j, e > n ? 1 : e);
        }
        for (int i = 1; i <= n; ++i) {
            // A node is not compared with its own element, because the assembly uses
            // singular_integrals there instead of Gauss points.
            if (i != j && bem::on_gauss_point(gauss, mid_x[i], mid_y[i])) {
                return bem::on_gauss_point_refusal("node", i, j);
            }
        }
        for (int p = 1; p <= counts.num_interior; ++p) {
            if (bem::on_gauss_point(gauss, int_x[p], int_y[p])) {
                return bem::on_gauss_point_refusal("interior point", p, j);
            }
        }
    }
    return cli::accepted();
}

}  // namespace potential_constant
