// pot_const: Laplace's equation on a region bounded by one closed polygon,
// constant boundary elements.
#include "cli/solver_command.hpp"
#include "potential_constant/run_stages.hpp"

namespace {

potential_constant::Workspace workspace;

int run(const cli::RunFiles& files) {
    return potential_constant::run_stages(potential_constant::kPotConst, workspace, files);
}

}  // namespace

int main(int argc, char** argv) {
    return cli::solver_main(argc, argv, potential_constant::kPotConst.dialogue, potential_constant::kPotConst.help,
                            run);
}
