// elastic2d: the reading of elastostatics, then its solve_stages, as its
// run_stages calls them.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "common/solve_system.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/solve_stages.hpp"
#include "elastostatics/workspace.hpp"

namespace bem_field {

using namespace elastostatics;

// Follows the same course as solve_boundary_constant, with two components at each element and the
// material carried along. A failed opening, a refusal or an unsuccessful solve returns before
// boundary is changed.
int solve_boundary_elastic(const std::string& input_name, SolvedBoundary& boundary) {
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    // The workspace lives on the heap, and the unique_ptr frees it on every return; what the
    // caller needs must therefore be copied into boundary.
    const auto w = std::make_unique<Workspace>();
    w->model.input_name = input_name;
    const cli::Refusal read =
        read_input(w->model, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code, w->bc_value);
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        diagnosis::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    // The program's own stages from the geometry check to the interior
    // values; warnings in the program's name, refusals in bem_field's.
    const int status = solve_stages(*w, bem_field::kProgram, true);
    // The status of the stages goes to the caller as it is, so a singular system stays distinct
    // from a refusal.
    if (status != cli::kExitSuccess) return status;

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
        // The second end is looked up through the model, not assumed to be point j + 1.
        const int e = element_end(m, j);
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[e]);
        boundary.y2.push_back(w->point_y[e]);
        // With three boundaries ending at 10, 16 and 20, element 17 is past last_node[1] and
        // last_node[2], so b stops at 2, the third boundary counted from 0.
        int b = 0;
        while (m.num_boundaries > 1 && b + 1 < m.num_boundaries && j > m.last_node[b + 1]) ++b;
        boundary.boundary.push_back(b);
        // The x and y components alternate in the solver's arrays, counted from 1: element 3 has
        // its x value at 5 and its y value at 6. Displacements come from bc_value, tractions from
        // rhs. Only ux, uy, tx and ty are filled here, whereas read_solution fills the u_first to
        // q_second vectors as well.
        boundary.ux.push_back(w->bc_value[2 * j - 1]);
        boundary.uy.push_back(w->bc_value[2 * j]);
        boundary.tx.push_back(w->rhs[2 * j - 1]);
        boundary.ty.push_back(w->rhs[2 * j]);
    }
    boundary.interior_stride = 5;
    for (int p = 1; p <= m.num_interior; ++p) {
        boundary.interior_x.push_back(w->int_x[p]);
        boundary.interior_y.push_back(w->int_y[p]);
        // Two displacements, then three stress values, five in all to agree with the stride. Point
        // p = 2 takes int_disp[3] and [4], then int_stress[4], [5] and [6].
        boundary.interior_values.insert(boundary.interior_values.end(),
                                        {w->int_disp[2 * p - 1], w->int_disp[2 * p], w->int_stress[3 * p - 2],
                                         w->int_stress[3 * p - 1], w->int_stress[3 * p]});
    }
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
