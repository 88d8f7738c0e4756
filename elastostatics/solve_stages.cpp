/*
 * Takes a problem already read through checking, assembly, solution and interior evaluation,
 * leaving the results in the workspace. Refusals are printed here and end the run at once; a
 * singular system does not, and only changes the returned status. The order matters because the
 * stages reuse the same arrays for different contents.
 */
#include "elastostatics/solve_stages.hpp"

#include <cstdio>

#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "common/solve_system.hpp"
#include "diagnosis/keep_system_copy.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/check_results.hpp"
#include "elastostatics/check_system.hpp"
#include "elastostatics/diagnose_problem.hpp"
#include "elastostatics/diagnose_system.hpp"
#include "elastostatics/evaluate_interior.hpp"

namespace elastostatics {

int solve_stages(Workspace& ws, const char* refusing_program, bool end_line) {
    ProblemModel& model = ws.model;
    const char* file = model.input_name.c_str();

    const cli::Refusal geometry = check_geometry(model, ws.point_x, ws.point_y, ws.int_x, ws.int_y);
    if (geometry.refused) {
        cli::print_refusal(refusing_program, file, geometry);
        return cli::kExitRefused;
    }
    assemble_system(model, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.matrix_g, ws.matrix_h, ws.bc_value, ws.rhs,
                    ws.code);
    const cli::Refusal system = check_system(model, ws.matrix_g, ws.rhs);
    if (system.refused) {
        cli::print_refusal(refusing_program, file, system);
        return cli::kExitRefused;
    }
    // Each node has two unknowns, one per direction: 50 elements give 100 equations.
    const short unknowns = static_cast<short>(2 * model.num_elements);
    const bool undetermined =
        diagnose_problem(model, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.code, ws.int_x, ws.int_y);
    // The solver replaces the right-hand side by the unknowns, so the copy for the diagnosis must
    // be taken before it runs.
    diagnosis::keep_system_copy(ws.matrix_g, ws.rhs, unknowns, ws.condition);
    const bool solved = bem::solve_system(ws.matrix_g, ws.rhs, ws.det, unknowns, bem::SingularText::numbered);
    // The diagnosis has to precede evaluate_interior, which turns bc_value and rhs from prescribed
    // values and unknowns into displacements and tractions.
    if (solved)
        diagnose_system(model, ws.point_x, ws.point_y, ws.code, ws.bc_value, ws.matrix_g, ws.rhs, undetermined,
                        ws.condition);
    // On the command line the message ends its line, as a message should.
    if (!solved && end_line) std::fputc('\n', stdout);
    evaluate_interior(model, ws.bc_value, ws.rhs, ws.code, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.int_stress,
                      ws.int_disp);
    // Values from an unfinished elimination are not checked: a refusal here would replace the
    // singular status and suppress the report.
    const cli::Refusal results =
        solved ? check_results(model, ws.bc_value, ws.rhs, ws.int_stress, ws.int_disp) : cli::accepted();
    if (results.refused) {
        cli::print_refusal(refusing_program, file, results);
        return cli::kExitRefused;
    }
    return solved ? cli::kExitSuccess : cli::kExitSingular;
}

}  // namespace elastostatics
