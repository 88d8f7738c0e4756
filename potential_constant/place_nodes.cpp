#include "potential_constant/place_nodes.hpp"

namespace potential_constant {

using bem::to_single;

void place_nodes(const ProblemCounts& counts, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                 NodeVector& mid_y) {
    const int n = counts.num_elements;
    point_x[n + 1] = point_x[1];
    point_y[n + 1] = point_y[1];
    for (int j = 1; j <= n; ++j) {
        mid_x[j] = to_single((static_cast<double>(point_x[j]) + point_x[j + 1]) / 2.0);
        mid_y[j] = to_single((static_cast<double>(point_y[j]) + point_y[j + 1]) / 2.0);
    }
    // The last element of each boundary ends at the first point of that
    // boundary, not at the next point in the list.
    if (counts.num_boundaries >= 2) {
        const bem::LastNodeTable& last = counts.last_node;
        mid_x[last[1]] = to_single((static_cast<double>(point_x[last[1]]) + point_x[1]) / 2.0);
        mid_y[last[1]] = to_single((static_cast<double>(point_y[last[1]]) + point_y[1]) / 2.0);
        for (int b = 2; b <= counts.num_boundaries; ++b) {
            const int first = last[b - 1] + 1;
            mid_x[last[b]] = to_single((static_cast<double>(point_x[last[b]]) + point_x[first]) / 2.0);
            mid_y[last[b]] = to_single((static_cast<double>(point_y[last[b]]) + point_y[first]) / 2.0);
        }
    }
}

}  // namespace potential_constant
