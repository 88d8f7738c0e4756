// pot_multi: Laplace's equation on a region bounded by up to five closed
// polygons (an outer contour and holes), constant boundary elements.
#include "cli/solver_command.hpp"
#include "potential_constant/run_stages.hpp"

namespace {

potential_constant::Workspace workspace;

int run(const cli::RunFiles& files) {
    return potential_constant::run_stages(potential_constant::kPotMulti, workspace, files);
}

}  // namespace

int main(int argc, char** argv) {
    return cli::solver_main(argc, argv, potential_constant::kPotMulti.dialogue, potential_constant::kPotMulti.help,
                            run);
}
