// pot_linear: the stages of potential_linear, called in the order of its
// driver.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "common/keep_system_copy.hpp"
#include "common/note_title_refusal.hpp"
#include "common/solve_system.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/check_results.hpp"
#include "potential_linear/check_system.hpp"
#include "potential_linear/diagnose_problem.hpp"
#include "potential_linear/diagnose_system.hpp"
#include "potential_linear/evaluate_interior.hpp"
#include "potential_linear/read_problem.hpp"
#include "potential_linear/workspace.hpp"

namespace bem_field {

using namespace potential_linear;

int solve_boundary_linear(const std::string& input_name, SolvedBoundary& boundary) {
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    const auto w = std::make_unique<Workspace>();
    w->state.input_name = input_name;
    const cli::Refusal read =
        read_input(w->state, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code, w->bc_value);
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        bem::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    if (refused(check_geometry(w->state, w->point_x, w->point_y, w->int_x, w->int_y), input_name)) {
        return cli::kExitRefused;
    }
    assemble_system(w->state, w->point_x, w->point_y, w->matrix_g, w->matrix_h, w->rhs, w->bc_value, w->code);
    if (refused(check_system(w->state, w->matrix_h, w->rhs), input_name)) return cli::kExitRefused;
    // The program's warnings, in its name, as its run gives them.
    diagnose_problem(w->state, w->point_x, w->point_y, w->code, w->bc_value, w->int_x, w->int_y);
    bem::keep_system_copy(w->matrix_h, w->state.num_elements, w->condition);
    if (!bem::solve_system(w->matrix_h, w->rhs, w->det, w->state.num_elements, bem::SingularText::numbered)) {
        end_singular_message(bem::SingularText::numbered);
        return cli::kExitSingular;
    }
    diagnose_system(w->state, w->point_x, w->point_y, w->code, w->condition);
    evaluate_interior(w->state, w->rhs, w->bc_value, w->code, w->int_x, w->int_y, w->point_x, w->point_y, w->int_u,
                      w->int_qx, w->int_qy);
    if (refused(check_results(w->state, w->rhs, w->bc_value, w->int_u, w->int_qx, w->int_qy), input_name)) {
        return cli::kExitRefused;
    }

    const int n = w->state.num_elements;
    boundary = SolvedBoundary{};
    boundary.program = problem_files::Program::pot_linear;
    boundary.family = Family::linear_potential;
    boundary.num_elements = n;
    boundary.num_boundaries = 1;
    for (int j = 1; j <= n; ++j) {
        const int second = j == n ? 1 : j + 1;
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[second]);
        boundary.y2.push_back(w->point_y[second]);
        boundary.boundary.push_back(0);
        boundary.u_first.push_back(w->rhs[j]);
        boundary.u_second.push_back(w->rhs[second]);
        boundary.q_first.push_back(w->bc_value[2 * j - 1]);
        boundary.q_second.push_back(w->bc_value[2 * j]);
    }
    boundary.interior_stride = 3;
    for (int p = 1; p <= w->state.num_interior; ++p) {
        boundary.interior_x.push_back(w->int_x[p]);
        boundary.interior_y.push_back(w->int_y[p]);
        boundary.interior_values.insert(boundary.interior_values.end(), {w->int_u[p], w->int_qx[p], w->int_qy[p]});
    }
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
