// pot_multi: Laplace's equation on a region bounded by up to five closed
// polygons (an outer contour and holes), constant boundary elements.
#include "potential_constant/run_stages.hpp"

int main() { return potential_constant::run_stages(potential_constant::kPotMulti); }
