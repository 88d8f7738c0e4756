/*
 * Integrates the boundary values element by element, adding each contribution to its own
 * boundary's row and to a final row for the whole.
 */
#include "bem_field/totals.hpp"

#include <cmath>

namespace bem_field {

std::vector<BoundaryTotal> totals(const SolvedBoundary& b) {
    std::vector<BoundaryTotal> rows(static_cast<size_t>(b.num_boundaries) + 1);
    // Stays valid because rows is never resized after this.
    BoundaryTotal& all = rows.back();
    for (size_t j = 0; j < static_cast<size_t>(b.num_elements); ++j) {
        BoundaryTotal& row = rows[static_cast<size_t>(b.boundary[j])];
        const double len = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
        // Starts at zero, so the other family's quantities add nothing.
        BoundaryTotal add;
        if (b.family == Family::elastic) {
            const double xm = 0.5 * (b.x1[j] + b.x2[j]);
            const double ym = 0.5 * (b.y1[j] + b.y2[j]);
            add.force_x = len * b.tx[j];
            add.force_y = len * b.ty[j];
            add.moment = len * (xm * b.ty[j] - ym * b.tx[j]);
        } else {
            // For example, q of 2 and 4 over length 3 gives 9.
            add.flux = 0.5 * len * (b.q_first[j] + b.q_second[j]);
        }
        for (BoundaryTotal* r : {&row, &all}) {
            r->elements += 1;
            r->flux += add.flux;
            r->force_x += add.force_x;
            r->force_y += add.force_y;
            r->moment += add.moment;
        }
    }
    return rows;
}

}  // namespace bem_field
