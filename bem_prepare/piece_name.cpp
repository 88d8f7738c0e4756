// The name of a piece in messages.
#include "bem_prepare/piece_name.hpp"

namespace bem_prepare {

std::string piece_name(const Piece& p) {
    if (p.kind == PieceKind::curve) return "curve \"" + p.name + "\"";
    return (p.side > 0 ? "side " + std::to_string(p.side) + " of " : std::string()) + "piece " +
           std::to_string(p.index) + " of boundary " + std::to_string(p.boundary);
}

}  // namespace bem_prepare
