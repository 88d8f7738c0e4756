// pot_linear: Laplace's equation on one closed polygon with linear boundary
// elements and a prenodal and a postnodal flux at every node.
// Exit status: 0 after a normal run, 1 after refused input or a file that
// cannot be used, 2 after a singular system (whose report is still written).
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/evaluate_interior.hpp"
#include "potential_linear/problem_model.hpp"
#include "potential_linear/read_problem.hpp"
#include "common/solve_system.hpp"
#include "potential_linear/write_results.hpp"

int main() {
    using namespace potential_linear;
    // Fixed capacity for the whole run; nothing is allocated while computing.
    static RunState state;
    static PointVector point_x, point_y;
    static EndCodes code;
    static EndVector bc_value;
    static NodeVector rhs;
    static MatrixH matrix_h;
    static MatrixG matrix_g;
    static InteriorVector int_x, int_y, int_u, int_qx, int_qy;
    static float det;

    if (!read_problem(state, int_x, int_y, point_x, point_y, code, bc_value)) return 1;
    if (!check_geometry(state, point_x, point_y, int_x, int_y)) return 1;
    assemble_system(state, point_x, point_y, matrix_g, matrix_h, rhs, bc_value, code);
    const bool solved = bem::solve_system(matrix_h, rhs, det, state.num_elements, bem::SingularText::numbered);
    evaluate_interior(state, rhs, bc_value, code, int_x, int_y, point_x, point_y, int_u, int_qx, int_qy);
    if (!write_results(state, point_x, point_y, rhs, bc_value, int_x, int_y, int_u, int_qx, int_qy)) return 1;
    return solved ? 0 : 2;
}
