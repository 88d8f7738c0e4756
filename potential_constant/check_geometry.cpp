#include "potential_constant/check_geometry.hpp"

#include "potential_constant/assemble_system.hpp"
#include "common/element_frame.hpp"
#include "common/input_reader.hpp"

namespace potential_constant {
bool check_geometry(const ProgramVariant& variant, const ProblemCounts& counts, PointVector& point_x,
                    PointVector& point_y, NodeVector& mid_x, NodeVector& mid_y, const InteriorVector& int_x,
                    const InteriorVector& int_y) {
    const char* program = variant.dialogue.program;
    const char* file = counts.input_name.c_str();
    const int n = counts.num_elements;
    place_nodes(counts, point_x, point_y, mid_x, mid_y);
    for (int j = 1; j <= n; ++j) {
        const int e = bem::next_point(j, counts.num_boundaries, counts.last_node);
        const bem::ElementFrame frame = bem::element_frame(point_x[j], point_y[j], point_x[e], point_y[e]);
        if (frame.sl == 0.0f) {
            bem::report_zero_length(program, file, j, j, e > n ? 1 : e);
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            if (i != j && bem::on_gauss_point(frame, mid_x[i], mid_y[i])) {
                bem::report_on_gauss_point(program, file, "node", i, j);
                return false;
            }
        }
        for (int p = 1; p <= counts.num_interior; ++p) {
            if (bem::on_gauss_point(frame, int_x[p], int_y[p])) {
                bem::report_on_gauss_point(program, file, "interior point", p, j);
                return false;
            }
        }
    }
    return true;
}

}  // namespace potential_constant
