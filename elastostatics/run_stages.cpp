#include "elastostatics/run_stages.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"
#include "cli/exit_status.hpp"
#include "cli/messages.hpp"
#include "cli/read_echo.hpp"
#include "common/keep_system_copy.hpp"
#include "common/note_title_refusal.hpp"
#include "common/solve_system.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/check_results.hpp"
#include "elastostatics/check_system.hpp"
#include "elastostatics/diagnose_problem.hpp"
#include "elastostatics/diagnose_system.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "elastostatics/read_problem.hpp"
#include "elastostatics/write_results.hpp"

namespace elastostatics {

int run_stages(Workspace& ws, const cli::RunFiles& files) {
    ProblemModel& model = ws.model;
    model.input_name = files.input_name;
    model.output_name = files.output_name;
    const char* file = model.input_name.c_str();

    cli::Refusal read = cli::accepted();
    if (!cli::read_and_echo(kProgram, files, [&](std::FILE* input, std::FILE* output) {
            read = read_input(model, input, output, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.code, ws.bc_value);
            return read;
        })) {
        bem::note_title_refusal(kProgram, file, read);
        return cli::kExitRefused;
    }

    const cli::Refusal geometry = check_geometry(model, ws.point_x, ws.point_y, ws.int_x, ws.int_y);
    if (geometry.refused) {
        cli::print_refusal(kProgram, file, geometry);
        return cli::kExitRefused;
    }
    assemble_system(model, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.matrix_g, ws.matrix_h, ws.bc_value, ws.rhs,
                    ws.code);
    const cli::Refusal system = check_system(model, ws.matrix_g, ws.rhs);
    if (system.refused) {
        cli::print_refusal(kProgram, file, system);
        return cli::kExitRefused;
    }
    const short unknowns = static_cast<short>(2 * model.num_elements);
    diagnose_problem(model, ws.point_x, ws.point_y, ws.mid_x, ws.mid_y, ws.code, ws.int_x, ws.int_y);
    bem::keep_system_copy(ws.matrix_g, unknowns, ws.condition);
    const bool solved = bem::solve_system(ws.matrix_g, ws.rhs, ws.det, unknowns, bem::SingularText::numbered);
    if (solved) diagnose_system(model, ws.condition);
    // On the command line the message ends its line, as a message should.
    if (!solved && files.from_arguments) std::fputc('\n', stdout);
    evaluate_interior(model, ws.bc_value, ws.rhs, ws.code, ws.int_x, ws.int_y, ws.point_x, ws.point_y, ws.int_stress,
                      ws.int_disp);
    const cli::Refusal results =
        solved ? check_results(model, ws.bc_value, ws.rhs, ws.int_stress, ws.int_disp) : cli::accepted();
    if (results.refused) {
        cli::print_refusal(kProgram, file, results);
        return cli::kExitRefused;
    }
    if (!write_results(model, ws.mid_x, ws.mid_y, ws.bc_value, ws.rhs, ws.int_x, ws.int_y, ws.int_stress,
                       ws.int_disp)) {
        return cli::kExitRefused;
    }
    return solved ? cli::kExitSuccess : cli::kExitSingular;
}

}  // namespace elastostatics
