// How the messages name a piece: "piece 2 of boundary 1", "side 3 of piece
// 1 of boundary 2" for a polygon's side, "curve \"hole\"" for a gmsh curve.
#pragma once

#include <string>

#include "bem_prepare/description.hpp"

namespace bem_prepare {

std::string piece_name(const Piece& p);

}  // namespace bem_prepare
