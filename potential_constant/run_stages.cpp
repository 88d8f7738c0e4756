#include "potential_constant/run_stages.hpp"

#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/evaluate_interior.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/write_results.hpp"

namespace potential_constant {

int run_stages(const ProgramVariant& variant) {
    // Static: the two matrices alone take 80 kB.
    static ProblemCounts counts;
    static PointVector point_x, point_y;
    static NodeVector mid_x, mid_y, bc_value, rhs;
    static CodeArray code;
    static Matrix matrix_g, matrix_h;
    static InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    float det = 0.0f;

    if (!read_problem(variant, counts, point_x, point_y, int_x, int_y, code, bc_value)) return 1;
    if (!check_geometry(variant, counts, point_x, point_y, mid_x, mid_y, int_x, int_y)) return 1;
    assemble_system(variant, counts, point_x, point_y, mid_x, mid_y, matrix_g, matrix_h, bc_value, rhs, code);
    const bool solved = bem::solve_system(matrix_g, rhs, det, counts.num_elements, variant.singular_text);
    evaluate_interior(variant, counts, bc_value, rhs, code, int_x, int_y, point_x, point_y, int_u, int_qx,
                      int_qy);
    if (!write_results(variant, counts, mid_x, mid_y, bc_value, rhs, int_x, int_y, int_u, int_qx, int_qy)) {
        return 1;
    }
    return solved ? 0 : 2;
}

}  // namespace potential_constant
