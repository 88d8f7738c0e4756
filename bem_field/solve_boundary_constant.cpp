// pot_const and pot_multi: the stages of potential_constant, called in the
// order of its run_stages.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "common/keep_system_copy.hpp"
#include "common/note_title_refusal.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/check_results.hpp"
#include "potential_constant/check_system.hpp"
#include "potential_constant/diagnose_problem.hpp"
#include "potential_constant/diagnose_system.hpp"
#include "potential_constant/evaluate_interior.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/workspace.hpp"

namespace bem_field {

using namespace potential_constant;

int solve_boundary_constant(problem_files::Program program, const std::string& input_name, SolvedBoundary& boundary) {
    const ProgramVariant& variant = program == problem_files::Program::pot_multi ? kPotMulti : kPotConst;
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    const auto w = std::make_unique<Workspace>();
    w->counts.input_name = input_name;
    const cli::Refusal read =
        read_input(variant, w->counts, input, echo, w->point_x, w->point_y, w->int_x, w->int_y, w->code, w->bc_value);
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        bem::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    const cli::Refusal geometry =
        check_geometry(w->counts, w->point_x, w->point_y, w->mid_x, w->mid_y, w->int_x, w->int_y);
    if (refused(geometry, input_name)) return cli::kExitRefused;
    assemble_system(variant, w->counts, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g, w->matrix_h,
                    w->bc_value, w->rhs, w->code);
    if (refused(check_system(w->counts, w->matrix_g, w->rhs), input_name)) return cli::kExitRefused;
    // The program's warnings, in its name, as its run gives them.
    const char* program_name = variant.dialogue.program;
    diagnose_problem(program_name, w->counts, w->point_x, w->point_y, w->code, w->bc_value, w->int_x, w->int_y);
    bem::keep_system_copy(w->matrix_g, w->counts.num_elements, w->condition);
    if (!bem::solve_system(w->matrix_g, w->rhs, w->det, w->counts.num_elements, variant.singular_text)) {
        end_singular_message(variant.singular_text);
        return cli::kExitSingular;
    }
    diagnose_system(program_name, w->counts, w->point_x, w->point_y, w->code, w->condition);
    evaluate_interior(variant, w->counts, w->bc_value, w->rhs, w->code, w->int_x, w->int_y, w->point_x, w->point_y,
                      w->int_u, w->int_qx, w->int_qy);
    if (refused(check_results(w->counts, w->bc_value, w->rhs, w->int_u, w->int_qx, w->int_qy), input_name)) {
        return cli::kExitRefused;
    }

    const ProblemCounts& c = w->counts;
    const int n = c.num_elements;
    boundary = SolvedBoundary{};
    boundary.program = program;
    boundary.family = Family::constant_potential;
    boundary.num_elements = n;
    boundary.num_boundaries = c.num_boundaries > 1 ? c.num_boundaries : 1;
    for (int j = 1; j <= n; ++j) {
        const int e = bem::next_point(j, c.num_boundaries, c.last_node);
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[e]);
        boundary.y2.push_back(w->point_y[e]);
        int b = 0;
        while (c.num_boundaries > 1 && b + 1 < c.num_boundaries && j > c.last_node[b + 1]) ++b;
        boundary.boundary.push_back(b);
        boundary.u_first.push_back(w->bc_value[j]);
        boundary.u_second.push_back(w->bc_value[j]);
        boundary.q_first.push_back(w->rhs[j]);
        boundary.q_second.push_back(w->rhs[j]);
    }
    boundary.interior_stride = 3;
    for (int p = 1; p <= c.num_interior; ++p) {
        boundary.interior_x.push_back(w->int_x[p]);
        boundary.interior_y.push_back(w->int_y[p]);
        boundary.interior_values.insert(boundary.interior_values.end(), {w->int_u[p], w->int_qx[p], w->int_qy[p]});
    }
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
