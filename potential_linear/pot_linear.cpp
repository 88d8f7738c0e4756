// pot_linear: Laplace's equation on one closed polygon with linear boundary
// elements and a prenodal and a postnodal flux at every node.
#include "cli/solver_command.hpp"
#include "potential_linear/program_texts.hpp"
#include "potential_linear/run_stages.hpp"

namespace {

potential_linear::Workspace workspace;

int run(const cli::RunFiles& files) { return potential_linear::run_stages(workspace, files); }

}  // namespace

int main(int argc, char** argv) {
    return cli::solver_main(argc, argv, potential_linear::kDialogue, potential_linear::kHelp, run);
}
