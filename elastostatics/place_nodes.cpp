/*
 * Computes every midpoint as if the points formed one closed chain, then overwrites those of the
 * elements that close a boundary.
 */
#include "elastostatics/place_nodes.hpp"

#include "elastostatics/element_geometry.hpp"

namespace elastostatics {

void place_nodes(const ProblemModel& model, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                 NodeVector& mid_y) {
    const int n_elements = model.num_elements;
    point_x[n_elements + 1] = point_x[1];
    point_y[n_elements + 1] = point_y[1];
    for (int j = 1; j <= n_elements; ++j) {
        mid_x[j] = midpoint(point_x[j], point_x[j + 1]);
        mid_y[j] = midpoint(point_y[j], point_y[j + 1]);
    }
    // Must follow the loop above, which joined each boundary's last point to the next slot. With
    // last nodes 4 and 8, node 4 now lies between points 4 and 1, node 8 between 8 and 5.
    if (model.num_boundaries >= 2) {
        int m = model.last_node[1];
        mid_x[m] = midpoint(point_x[m], point_x[1]);
        mid_y[m] = midpoint(point_y[m], point_y[1]);
        for (int b = 2; b <= model.num_boundaries; ++b) {
            m = model.last_node[b];
            const int f = model.last_node[b - 1] + 1;
            mid_x[m] = midpoint(point_x[m], point_x[f]);
            mid_y[m] = midpoint(point_y[m], point_y[f]);
        }
    }
}

}  // namespace elastostatics
