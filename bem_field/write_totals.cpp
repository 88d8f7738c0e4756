/*
 * Prints boundary totals as a fixed-width table, with force and moment columns for the elastic
 * family and one flux column otherwise.
 */
#include "bem_field/totals.hpp"

namespace bem_field {

void write_totals(std::FILE* out, const SolvedBoundary& b, const std::vector<BoundaryTotal>& rows) {
    const bool elastic = b.family == Family::elastic;
    if (elastic) {
        std::fprintf(out, "boundary  elements       force x        force y   moment about (0,0)\n");
    } else {
        std::fprintf(out, "boundary  elements   net flux (int q ds)\n");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const BoundaryTotal& r = rows[i];
        // Nothing is summed here: the last row must already hold the total. Three rows print as 1,
        // 2 and total.
        if (i + 1 < rows.size()) {
            std::fprintf(out, "%8zu  %8d", i + 1, r.elements);
        } else {
            std::fprintf(out, "   total  %8d", r.elements);
        }
        if (elastic) {
            std::fprintf(out, "  %13.6e  %13.6e  %13.6e\n", r.force_x, r.force_y, r.moment);
        } else {
            std::fprintf(out, "  %13.6e\n", r.flux);
        }
    }
}

}  // namespace bem_field
