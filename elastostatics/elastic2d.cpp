// elastic2d: plane-strain elastostatics of an isotropic body with constant
// boundary elements.
#include "cli/solver_command.hpp"
#include "elastostatics/program_texts.hpp"
#include "elastostatics/run_stages.hpp"

namespace {

elastostatics::Workspace workspace;

int run(const cli::RunFiles& files) { return elastostatics::run_stages(workspace, files); }

}  // namespace

int main(int argc, char** argv) {
    return cli::solver_main(argc, argv, elastostatics::kDialogue, elastostatics::kHelp, run);
}
