/*
 * Runs the stages in order on one workspace: read and echo, solve, then write the report. A
 * refusal at any stage ends the run with kExitRefused, while a singular system still goes through
 * to the report.
 */
#include "potential_linear/run_stages.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/read_echo.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "potential_linear/read_problem.hpp"
#include "potential_linear/solve_stages.hpp"
#include "potential_linear/write_results.hpp"

namespace potential_linear {

int run_stages(Workspace& ws, const cli::RunFiles& files) {
    RunState& state = ws.state;
    state.input_name = files.input_name;
    state.output_name = files.output_name;
    const char* file = state.input_name.c_str();

    // Kept outside the lambda because the title note below needs the refusal itself, not just the
    // failure of read_and_echo.
    cli::Refusal read = cli::accepted();
    if (!cli::read_and_echo(kProgram, files, [&](std::FILE* input, std::FILE* output) {
            read = read_input(state, input, output, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.code, ws.bc_value);
            return read;
        })) {
        diagnosis::note_title_refusal(kProgram, file, read);
        return cli::kExitRefused;
    }

    const int status = solve_stages(ws, kProgram, files.from_arguments);
    // Only a refusal stops here; kExitSingular passes on and is returned after the report is
    // written.
    if (status == cli::kExitRefused) return status;
    if (!write_results(state, ws.point_x, ws.point_y, ws.rhs, ws.bc_value, ws.int_x, ws.int_y, ws.int_u, ws.int_qx,
                       ws.int_qy)) {
        return cli::kExitRefused;
    }
    return status;
}

}  // namespace potential_linear
