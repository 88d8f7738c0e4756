/*
 * Derives each element's length, unit tangent, unit normal and two neighbours from the solved
 * boundary's end points, so that later evaluation can look them up.
 */
#include <cmath>

#include "bem_field/element_table.hpp"

namespace bem_field {

ElementTable build_element_table(const SolvedBoundary& b) {
    ElementTable t;
    const auto n = static_cast<size_t>(b.num_elements);
    t.count = b.num_elements;
    t.x1 = b.x1;
    t.y1 = b.y1;
    t.tx.resize(n);
    t.ty.resize(n);
    t.nx.resize(n);
    t.ny.resize(n);
    t.length.resize(n);
    t.previous.resize(n);
    t.next.resize(n);
    for (size_t j = 0; j < n; ++j) {
        const double dx = b.x2[j] - b.x1[j];
        const double dy = b.y2[j] - b.y1[j];
        const double len = std::hypot(dx, dy);
        t.length[j] = len;
        t.tx[j] = dx / len;
        t.ty[j] = dy / len;
        // The tangent turned clockwise: outward when the region lies to the left of travel.
        t.nx[j] = dy / len;
        t.ny[j] = -dx / len;
    }
    // The elements of a boundary are consecutive; its last closes on its first.
    size_t first = 0;
    while (first < n) {
        size_t last = first;
        while (last + 1 < n && b.boundary[last + 1] == b.boundary[first]) ++last;
        for (size_t j = first; j <= last; ++j) {
            // With elements 4 to 6 on one boundary, previous[4] is 6 and next[6] is 4.
            t.previous[j] = static_cast<int>(j == first ? last : j - 1);
            t.next[j] = static_cast<int>(j == last ? first : j + 1);
        }
        first = last + 1;
    }
    return t;
}

}  // namespace bem_field
