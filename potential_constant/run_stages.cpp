/*
 * Runs one problem from its input file to its report. Reading and echoing happen inside a callback
 * given to read_and_echo; the solve and the report follow only if that succeeds. The stages pass
 * data through the workspace, so their order is fixed.
 */
#include "potential_constant/run_stages.hpp"

#include <cstdio>

#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/read_echo.hpp"
#include "diagnosis/note_title_refusal.hpp"
#include "potential_constant/read_problem.hpp"
#include "potential_constant/solve_stages.hpp"
#include "potential_constant/write_results.hpp"

namespace potential_constant {

int run_stages(const ProgramVariant& variant, Workspace& ws, const cli::RunFiles& files) {
    const char* program = variant.dialogue.program;
    ProblemCounts& counts = ws.counts;
    counts.input_name = files.input_name;
    counts.output_name = files.output_name;
    // Points into the string held by counts, so the name must be assigned before this and left
    // unchanged afterwards.
    const char* file = counts.input_name.c_str();

    // Declared outside the callback so that the refusal is still at hand for the note after
    // read_and_echo has returned.
    cli::Refusal read = cli::accepted();
    if (!cli::read_and_echo(program, files, [&](std::FILE* input, std::FILE* output) {
            read = read_input(variant, counts, input, output, ws.point_x, ws.point_y, ws.int_x, ws.int_y, ws.code,
                              ws.bc_value);
            return read;
        })) {
        diagnosis::note_title_refusal(program, file, read);
        return cli::kExitRefused;
    }

    const int status = solve_stages(variant, ws, program, files.from_arguments);
    // A singular system does not stop here: its report is still written and its status returned at
    // the end.
    if (status == cli::kExitRefused) return status;
    if (!write_results(variant, counts, ws.mid_x, ws.mid_y, ws.bc_value, ws.rhs, ws.int_x, ws.int_y, ws.int_u,
                       ws.int_qx, ws.int_qy)) {
        return cli::kExitRefused;
    }
    return status;
}

}  // namespace potential_constant
