/*
 * Carries one run from the input file to the finished report: read and echo, solve, then append
 * the results. The workspace passes the data between the stages, and the file names go into its
 * model first because later stages take them from there.
 */
#include "elastostatics/run_stages.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/read_echo.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/solve_stages.hpp"
#include "elastostatics/write_results.hpp"

namespace elastostatics {

int run_stages(Workspace& ws, const cli::RunFiles& files) {
    ProblemModel& model = ws.model;
    model.input_name = files.input_name;
    model.output_name = files.output_name;
    const char* file = model.input_name.c_str();

    cli::Refusal read = cli::accepted();
    if (!cli::read_and_echo(kProgram, files, [&](std::FILE* input, std::FILE* output) {
            // The refusal is also kept outside the callback for note_title_refusal; if the
            // callback never runs, read stays accepted().
            read = read_input(model, input, output, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.code, ws.bc_value);
            return read;
        })) {
        diagnosis::note_title_refusal(kProgram, file, read);
        return cli::kExitRefused;
    }

    const int status = solve_stages(ws, kProgram, files.from_arguments);
    // Only a refusal stops here; a singular status goes on to the report and is returned after it.
    if (status == cli::kExitRefused) return status;
    if (!write_results(model, ws.mid_x, ws.mid_y, ws.bc_value, ws.rhs, ws.int_x, ws.int_y, ws.int_stress,
                       ws.int_disp)) {
        return cli::kExitRefused;
    }
    return status;
}

}  // namespace elastostatics
