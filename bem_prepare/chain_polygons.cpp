// Element starts, chain by chain.
#include "bem_prepare/chain_polygons.hpp"

namespace bem_prepare {

// Gives one polygon per chain, in the layout's order, from element starts alone; a chain without
// elements gives an empty polygon.
std::vector<geometry::Boundary> chain_polygons(const Layout& layout) {
    std::vector<geometry::Boundary> out;
    for (const Chain& c : layout.chains) {
        geometry::Boundary b;
        for (const BoundaryElement& e : c.elements) b.push_back(e.start);
        out.push_back(b);
    }
    return out;
}

}  // namespace bem_prepare
