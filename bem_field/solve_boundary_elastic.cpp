// elastic2d: the stages of elastostatics, called in the order of its driver.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "common/keep_system_copy.hpp"
#include "common/note_title_refusal.hpp"
#include "common/solve_system.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/check_results.hpp"
#include "elastostatics/check_system.hpp"
#include "elastostatics/diagnose_problem.hpp"
#include "elastostatics/diagnose_system.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/workspace.hpp"

namespace bem_field {

using namespace elastostatics;

int solve_boundary_elastic(const std::string& input_name, SolvedBoundary& boundary) {
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    const auto w = std::make_unique<Workspace>();
    w->model.input_name = input_name;
    const cli::Refusal read =
        read_input(w->model, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code, w->bc_value);
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        bem::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    if (refused(check_geometry(w->model, w->point_x, w->point_y, w->int_x, w->int_y), input_name)) {
        return cli::kExitRefused;
    }
    assemble_system(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g, w->matrix_h, w->bc_value, w->rhs,
                    w->code);
    if (refused(check_system(w->model, w->matrix_g, w->rhs), input_name)) return cli::kExitRefused;
    const short unknowns = static_cast<short>(2 * w->model.num_elements);
    // The program's warnings, in its name, as its run gives them.
    diagnose_problem(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y, w->code, w->int_x, w->int_y);
    bem::keep_system_copy(w->matrix_g, unknowns, w->condition);
    if (!bem::solve_system(w->matrix_g, w->rhs, w->det, unknowns, bem::SingularText::numbered)) {
        end_singular_message(bem::SingularText::numbered);
        return cli::kExitSingular;
    }
    diagnose_system(w->model, w->condition);
    evaluate_interior(w->model, w->bc_value, w->rhs, w->code, w->int_x, w->int_y, w->point_x, w->point_y, w->int_stress,
                      w->int_disp);
    if (refused(check_results(w->model, w->bc_value, w->rhs, w->int_stress, w->int_disp), input_name)) {
        return cli::kExitRefused;
    }

    const ProblemModel& m = w->model;
    const int n = m.num_elements;
    boundary = SolvedBoundary{};
    boundary.program = problem_files::Program::elastic2d;
    boundary.family = Family::elastic;
    boundary.num_elements = n;
    boundary.num_boundaries = m.num_boundaries > 1 ? m.num_boundaries : 1;
    boundary.shear_modulus = m.material.shear_modulus;
    boundary.poisson_ratio = m.material.poisson_ratio;
    for (int j = 1; j <= n; ++j) {
        const int e = element_end(m, j);
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[e]);
        boundary.y2.push_back(w->point_y[e]);
        int b = 0;
        while (m.num_boundaries > 1 && b + 1 < m.num_boundaries && j > m.last_node[b + 1]) ++b;
        boundary.boundary.push_back(b);
        boundary.ux.push_back(w->bc_value[2 * j - 1]);
        boundary.uy.push_back(w->bc_value[2 * j]);
        boundary.tx.push_back(w->rhs[2 * j - 1]);
        boundary.ty.push_back(w->rhs[2 * j]);
    }
    boundary.interior_stride = 5;
    for (int p = 1; p <= m.num_interior; ++p) {
        boundary.interior_x.push_back(w->int_x[p]);
        boundary.interior_y.push_back(w->int_y[p]);
        boundary.interior_values.insert(boundary.interior_values.end(),
                                        {w->int_disp[2 * p - 1], w->int_disp[2 * p], w->int_stress[3 * p - 2],
                                         w->int_stress[3 * p - 1], w->int_stress[3 * p]});
    }
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
