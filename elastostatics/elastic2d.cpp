// elastic2d: plane-strain elastostatics of an isotropic body with constant
// boundary elements. Exit status 0 after a normal run, 1 after refused
// input or a file that cannot be used, 2 after a singular system (whose
// report, from the unfinished elimination, is still written).
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "elastostatics/problem_model.hpp"
#include "elastostatics/read_problem.hpp"
#include "common/solve_system.hpp"
#include "elastostatics/write_results.hpp"

int main() {
    using namespace elastostatics;
    static ProblemModel model;
    static PointVector point_x, point_y;
    static NodeVector mid_x, mid_y;
    static UnknownCodes code;
    static UnknownVector bc_value, rhs;
    static SystemMatrix matrix_g, matrix_h;
    static InteriorVector int_x, int_y;
    static InteriorDisplacements int_disp;
    static InteriorStresses int_stress;
    static float det;

    if (!read_problem(model, int_x, int_y, point_x, point_y, code, bc_value)) return 1;
    if (!check_geometry(model, point_x, point_y, int_x, int_y)) return 1;
    assemble_system(model, point_x, point_y, mid_x, mid_y, matrix_g, matrix_h, bc_value, rhs, code);
    const short unknowns = static_cast<short>(2 * model.num_elements);
    const bool solved = bem::solve_system(matrix_g, rhs, det, unknowns, bem::SingularText::numbered);
    evaluate_interior(model, bc_value, rhs, code, int_x, int_y, point_x, point_y, int_stress, int_disp);
    if (!write_results(model, mid_x, mid_y, bc_value, rhs, int_x, int_y, int_stress, int_disp)) return 1;
    return solved ? 0 : 2;
}
