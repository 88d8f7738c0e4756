/*
 * Takes the problem from checked geometry to interior values, with the solver and its diagnosis in
 * between. The stages share the workspace arrays and overwrite them: rhs goes from right-hand side
 * to unknowns to potentials, and bc_value from prescribed values to fluxes. The order of the calls
 * is therefore fixed.
 */
#include "potential_linear/solve_stages.hpp"

#include <cstdio>

#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "common/solve_system.hpp"
#include "diagnosis/keep_system_copy.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/check_geometry.hpp"
#include "potential_linear/check_results.hpp"
#include "potential_linear/check_system.hpp"
#include "potential_linear/diagnose_problem.hpp"
#include "potential_linear/diagnose_system.hpp"
#include "potential_linear/evaluate_interior.hpp"

namespace potential_linear {

int solve_stages(Workspace& ws, const char* refusing_program, bool end_line) {
    RunState& state = ws.state;
    const char* file = state.input_name.c_str();

    // Must come before the assembly, whose integrals need elements with a length and field points
    // with r > 0.
    const cli::Refusal geometry = check_geometry(state, ws.point_x, ws.point_y, ws.int_x, ws.int_y);
    if (geometry.refused) {
        cli::print_refusal(refusing_program, file, geometry);
        return cli::kExitRefused;
    }
    assemble_system(state, ws.point_x, ws.point_y, ws.matrix_g, ws.matrix_h, ws.rhs, ws.bc_value, ws.code);
    const cli::Refusal system = check_system(state, ws.matrix_h, ws.rhs);
    if (system.refused) {
        cli::print_refusal(refusing_program, file, system);
        return cli::kExitRefused;
    }
    // Needs the prescribed values, so it runs before evaluate_interior puts fluxes into bc_value.
    const bool undetermined = diagnose_problem(state, ws.point_x, ws.point_y, ws.code, ws.bc_value, ws.int_x, ws.int_y);
    // The solve leaves factors in matrix_h and the solution in rhs, so the system has to be copied
    // first.
    diagnosis::keep_system_copy(ws.matrix_h, ws.rhs, state.num_elements, ws.condition);
    const bool solved = bem::solve_system(ws.matrix_h, ws.rhs, ws.det, state.num_elements, bem::SingularText::numbered);
    if (solved)
        diagnose_system(state, ws.point_x, ws.point_y, ws.code, ws.bc_value, ws.matrix_h, ws.rhs, undetermined,
                        ws.condition);
    // On the command line the message ends its line, as a message should.
    if (!solved && end_line) std::fputc('\n', stdout);
    // Runs after a singular solve too, since the report is still written from these arrays.
    evaluate_interior(state, ws.rhs, ws.bc_value, ws.code, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.int_u,
                      ws.int_qx, ws.int_qy);
    // Results of a singular system are not checked, so the run ends with kExitSingular and not
    // with a refusal.
    const cli::Refusal results =
        solved ? check_results(state, ws.rhs, ws.bc_value, ws.int_u, ws.int_qx, ws.int_qy) : cli::accepted();
    if (results.refused) {
        cli::print_refusal(refusing_program, file, results);
        return cli::kExitRefused;
    }
    return solved ? cli::kExitSuccess : cli::kExitSingular;
}

}  // namespace potential_linear
