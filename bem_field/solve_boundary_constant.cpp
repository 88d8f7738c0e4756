// pot_const and pot_multi: the reading of potential_constant, then its
// solve_stages, as its run_stages calls them.
#include <cstdio>
#include <memory>

#include "bem_field/open_input.hpp"
#include "bem_field/solve_boundary.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/exit_status.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/solve_stages.hpp"
#include "potential_constant/workspace.hpp"

namespace bem_field {

using namespace potential_constant;

// Reads the input, runs the stages in a Workspace and copies the results out. boundary is first
// touched after the stages have succeeded, so on any other status it keeps what the caller had in
// it.
int solve_boundary_constant(problem_files::Program program, const std::string& input_name, SolvedBoundary& boundary) {
    // Any program other than pot_multi is run as pot_const.
    const ProgramVariant& variant = program == problem_files::Program::pot_multi ? kPotMulti : kPotConst;
    std::FILE* input = nullptr;
    std::FILE* echo = nullptr;
    if (!open_input(input_name, input, echo)) return cli::kExitRefused;
    const auto w = std::make_unique<Workspace>();
    w->counts.input_name = input_name;
    const cli::Refusal read =
        read_input(variant, w->counts, input, echo, w->point_x, w->point_y, w->int_x, w->int_y, w->code, w->bc_value);
    // Both files are closed before the outcome is looked at, so a refusal leaves neither open;
    // closing the temporary file also deletes it.
    std::fclose(input);
    std::fclose(echo);
    if (refused(read, input_name)) {
        diagnosis::note_title_refusal(bem_field::kProgram, input_name.c_str(), read);
        return cli::kExitRefused;
    }
    // The program's own stages from the geometry check to the interior
    // values; warnings in the program's name, refusals in bem_field's.
    const int status = solve_stages(variant, *w, bem_field::kProgram, true);
    if (status != cli::kExitSuccess) return status;

    const ProblemCounts& c = w->counts;
    const int n = c.num_elements;
    boundary = SolvedBoundary{};
    boundary.program = program;
    boundary.family = Family::constant_potential;
    boundary.num_elements = n;
    // A count of 0 or 1 both mean a single boundary, stored as 1.
    boundary.num_boundaries = c.num_boundaries > 1 ? c.num_boundaries : 1;
    // The workspace arrays count from 1, the vectors from 0: element j lands at index j - 1.
    for (int j = 1; j <= n; ++j) {
        // e is the point where element j ends; its coordinates become the element's second end.
        const int e = bem::next_point(j, c.num_boundaries, c.last_node);
        boundary.x1.push_back(w->point_x[j]);
        boundary.y1.push_back(w->point_y[j]);
        boundary.x2.push_back(w->point_x[e]);
        boundary.y2.push_back(w->point_y[e]);
        // Finds the boundary of element j, counted from 0, while last_node counts from 1. With two
        // boundaries ending at 4 and 8, j = 5 is past last_node[1] = 4, so b becomes 1, and the
        // limit on b stops the search there.
        int b = 0;
        while (c.num_boundaries > 1 && b + 1 < c.num_boundaries && j > c.last_node[b + 1]) ++b;
        boundary.boundary.push_back(b);
        // After the solve, bc_value supplies u and rhs supplies q. A constant element has one
        // value of each, so its first and second values are equal.
        boundary.u_first.push_back(w->bc_value[j]);
        boundary.u_second.push_back(w->bc_value[j]);
        boundary.q_first.push_back(w->rhs[j]);
        boundary.q_second.push_back(w->rhs[j]);
    }
    boundary.interior_stride = 3;
    for (int p = 1; p <= c.num_interior; ++p) {
        boundary.interior_x.push_back(w->int_x[p]);
        boundary.interior_y.push_back(w->int_y[p]);
        // Three values a point, in the order u, qx, qy, to agree with the stride of 3.
        boundary.interior_values.insert(boundary.interior_values.end(), {w->int_u[p], w->int_qx[p], w->int_qy[p]});
    }
    // Called once the elements are all in place, as read_solution does.
    mark_exterior(boundary);
    return cli::kExitSuccess;
}

}  // namespace bem_field
