// pot_const: Laplace's equation on a region bounded by one closed polygon,
// constant boundary elements.
#include "potential_constant/run_stages.hpp"

int main() { return potential_constant::run_stages(potential_constant::kPotConst); }
