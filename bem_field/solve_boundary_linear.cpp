// pot_linear: the reading of potential_linear, then its solve_stages, as
// its run_stages calls them.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "common/solve_system.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "potential_linear/read_problem.hpp"
#include "potential_linear/solve_stages.hpp"
#include "potential_linear/workspace.hpp"

namespace bem_field {

using namespace potential_linear;

// Writes to the caller's boundary only after reading and solving have both succeeded, so an early
// return leaves it as it was. The status is kExitRefused for a failed open or a refused input,
// otherwise what solve_stages returned.
int solve_boundary_linear(const std::string& input_name, SolvedBoundary& boundary) {
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    const auto w = std::make_unique<Workspace>();
    w->state.input_name = input_name;
    const cli::Refusal read =
        read_input(w->state, input, echo, w->int_x, w->int_y, w->point_x, w->point_y, w->code, w->bc_value);
    // Both files are closed before the refusal is looked at, so the refused path leaves neither
    // open.
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        diagnosis::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    // The program's own stages from the geometry check to the interior
    // values; warnings in the program's name, refusals in bem_field's.
    const int status = solve_stages(*w, bem_field::kProgram, true);
    if (status != cli::kExitSuccess) return status;

    const int n = w->state.num_elements;
    boundary = SolvedBoundary{};
    boundary.program = problem_files::Program::pot_linear;
    boundary.family = Family::linear_potential;
    boundary.num_elements = n;
    boundary.num_boundaries = 1;
    for (int j = 1; j <= n; ++j) {
        // The workspace arrays count from 1 and the nodes form one closed loop: with n = 4,
        // element 4 runs from node 4 back to node 1. Hence the single boundary, index 0.
        const int second = j == n ? 1 : j + 1;
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[second]);
        boundary.y2.push_back(w->point_y[second]);
        boundary.boundary.push_back(0);
        // After the solve rhs holds u by node, so neighbouring elements share the value at their
        // common node. q is kept by element end instead (element 3 reads bc_value[5] and
        // bc_value[6]) and may jump at a corner.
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
    // Needs the end coordinates, so it follows the loop that fills them.
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
