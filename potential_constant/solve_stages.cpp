/*
 * Takes a problem that has been read to its boundary and interior values, checking between the
 * steps. The stages overwrite each other's arrays: the solve replaces the system by its factors
 * and solution, and the interior stage then rearranges the boundary values. Each check or
 * diagnosis therefore has to run while the data it needs is still in place.
 */
#include "potential_constant/solve_stages.hpp"

#include <cstdio>

#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "diagnosis/keep_system_copy.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/check_geometry.hpp"
#include "potential_constant/check_results.hpp"
#include "potential_constant/check_system.hpp"
#include "potential_constant/diagnose_problem.hpp"
#include "potential_constant/diagnose_system.hpp"
#include "potential_constant/evaluate_interior.hpp"

namespace potential_constant {

int solve_stages(const ProgramVariant& variant, Workspace& ws, const char* refusing_program, bool end_line) {
    const char* program = variant.dialogue.program;
    ProblemCounts& counts = ws.counts;
    const char* file = counts.input_name.c_str();

    const cli::Refusal geometry =
        check_geometry(counts, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.int_x, ws.int_y);
    if (geometry.refused) {
        cli::print_refusal(refusing_program, file, geometry);
        return cli::kExitRefused;
    }
    assemble_system(variant, counts, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.matrix_g, ws.matrix_h, ws.bc_value,
                    ws.rhs, ws.code);
    const cli::Refusal system = check_system(counts, ws.matrix_g, ws.rhs);
    if (system.refused) {
        cli::print_refusal(refusing_program, file, system);
        return cli::kExitRefused;
    }
    // Kept for diagnose_system, which gets it after the solve, when the prescribed values have
    // already been used.
    const bool undetermined =
        diagnose_problem(program, counts, ws.point_x, ws.point_y, ws.code, ws.bc_value, ws.int_x, ws.int_y);
    // Must come before the solve, which works in place on matrix_g and rhs and so destroys the
    // system that the diagnosis needs.
    diagnosis::keep_system_copy(ws.matrix_g, ws.rhs, counts.num_elements, ws.condition);
    const bool solved = bem::solve_system(ws.matrix_g, ws.rhs, ws.det, counts.num_elements, variant.singular_text);
    // Needs complete factors, hence the test, and must precede evaluate_interior, after which rhs
    // holds fluxes and no longer the solved unknowns.
    if (solved) {
        diagnose_system(program, counts, ws.point_x, ws.point_y, ws.code, ws.bc_value, ws.matrix_g, ws.rhs,
                        undetermined, ws.condition);
    }
    // On the command line the message ends its line, as a message should.
    if (!solved && end_line && variant.singular_text == bem::SingularText::numbered) {
        std::fputc('\n', stdout);
    }
    // Runs after a failed elimination too, since the report is written in that case as well.
    evaluate_interior(variant, counts, ws.bc_value, ws.rhs, ws.code, ws.int_x, ws.int_y, ws.point_x, ws.point_y,
                      ws.int_u, ws.int_qx, ws.int_qy);
    // Skipped for a singular system, whose leftover values may well be non-finite; the run then
    // keeps its singular status instead of turning into a refusal.
    const cli::Refusal results =
        solved ? check_results(counts, ws.bc_value, ws.rhs, ws.int_u, ws.int_qx, ws.int_qy) : cli::accepted();
    if (results.refused) {
        cli::print_refusal(refusing_program, file, results);
        return cli::kExitRefused;
    }
    return solved ? cli::kExitSuccess : cli::kExitSingular;
}

}  // namespace potential_constant
