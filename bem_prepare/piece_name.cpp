// The name of a piece in messages.
#include "bem_prepare/piece_name.hpp"

#include "bem_prepare/expression.hpp"

namespace bem_prepare {

// Sides count from 1 and 0 stands for the whole piece. A side without a name, or with an empty
// one, gets its number alone; otherwise the result reads "side 2 (right) of piece 1 of boundary
// 1".
std::string piece_name(const Piece& p) {
    if (p.kind == PieceKind::curve) return "curve \"" + shortened(p.name, 60) + "\"";
    std::string side;
    if (p.side > 0) {
        side = "side " + std::to_string(p.side);
        const std::size_t k = static_cast<std::size_t>(p.side - 1);
        if (k < p.side_names.size() && !p.side_names[k].empty()) side += " (" + shortened(p.side_names[k], 40) + ")";
        side += " of ";
    }
    return side + "piece " + std::to_string(p.index) + " of boundary " + std::to_string(p.boundary);
}

}  // namespace bem_prepare
