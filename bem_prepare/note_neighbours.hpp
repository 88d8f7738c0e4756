// note_neighbours: boundaries whose elements were given (a gmsh file) in,
// a note for each pair of neighbouring elements whose lengths differ by
// more than the neighbour ratio, naming the pair, since the programs'
// integration loses accuracy beside the shorter one. (Boundaries made from
// pieces keep the ratio by construction.) At most a few pairs are named,
// the rest counted.
#pragma once

#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"

namespace bem_prepare {

void note_neighbours(const Description& d, const Layout& layout, std::vector<Note>& notes);

}  // namespace bem_prepare
