// The capacities are the programs' own constants.
#include "bem_prepare/check_capacity.hpp"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>

#include "bem_prepare/piece_name.hpp"
#include "elastostatics/problem_model.hpp"
#include "potential_constant/problem_model.hpp"
#include "potential_linear/problem_model.hpp"

namespace bem_prepare {

// Holds the layout and the kept interior points against the limits of the description's program.
// Both checks begin by asking capacity_of for the program's four numbers. check_capacity tests the
// boundaries first, then elements and coordinates in one pass, and the minimum last, because that
// needs the full element count. A value outside the four cases gives zeros, under which one
// boundary or one point is already too many.
Capacity capacity_of(Program p) {
    using std::size_t;
    switch (p) {
        case Program::pot_const:
            // The order is boundaries, fewest elements, most elements, interior points. The braces
            // in size_t{...} make a negative constant a compile error instead of a huge limit.
            return {1, 1, size_t{potential_constant::kMaxElements}, size_t{potential_constant::kMaxInteriorPoints}};
        case Program::pot_multi:
            return {size_t{potential_constant::kMaxBoundaries}, 1, size_t{potential_constant::kMaxElements},
                    size_t{potential_constant::kMaxInteriorPoints}};
        case Program::pot_linear:
            return {1, size_t{potential_linear::kMinElements}, size_t{potential_linear::kMaxElements},
                    size_t{potential_linear::kMaxInterior}};
        case Program::elastic2d:
            return {size_t{elastostatics::kMaxBoundaries}, 1, size_t{elastostatics::kMaxElements},
                    size_t{elastostatics::kMaxInterior}};
    }
    return {};
}

cli::Refusal check_capacity(const Description& d, const Layout& layout) {
    const Capacity c = capacity_of(d.program);
    const char* name = problem_files::program_name(d.program);
    const std::size_t b = layout.chains.size();
    if (b > c.boundaries) {
        // Index c.boundaries is the first boundary too many: with a limit of 1 it is entry 1, the
        // second. The size test guards that index, since the chains can outnumber the boundaries
        // listed in the description; the geometry's line serves then.
        const int line = d.boundaries.size() > c.boundaries ? d.boundaries[c.boundaries].line : d.geometry_line;
        if (c.boundaries == 1)
            return cli::refuse(line, "%s takes one boundary, this description has %zu%s", name, b,
                               d.program == Program::pot_const ? " (pot_multi takes holes)" : "");
        return cli::refuse(line, "%s takes at most %zu boundaries, this description has %zu", name, c.boundaries, b);
    }
    std::size_t n = 0;
    for (const Chain& chain : layout.chains) {
        for (const BoundaryElement& e : chain.elements) {
            // n runs on across chains and is raised before the test, so the refusal names the
            // piece of the first element past the limit.
            ++n;
            const Piece& p = layout.pieces[static_cast<std::size_t>(e.piece)];
            if (n > c.elements)
                return cli::refuse(p.line,
                                   "with the elements that the neighbour rule adds, %s brings the boundaries past %zu "
                                   "elements, the most that %s takes",
                                   piece_name(p).c_str(), c.elements, name);
            // The programs compute in single precision (an end that is not
            // finite at all is check_crossings' to refuse).
            if (std::fabs(e.start.x) > FLT_MAX || std::fabs(e.start.y) > FLT_MAX)
                return cli::refuse(p.line,
                                   "%s reaches (%.3g, %.3g), beyond the range of single precision (%.3g) in which "
                                   "%s computes",
                                   piece_name(p).c_str(), e.start.x, e.start.y, static_cast<double>(FLT_MAX), name);
        }
    }
    if (n < c.min_elements) {
        std::string per;
        // Lists the sizes only when there are several chains: sizes 4 and 3 would give " (4, 3)",
        // while a single chain leaves the text empty.
        for (std::size_t k = 0; k < b && b > 1; ++k)
            per += (k == 0 ? " (" : ", ") + std::to_string(layout.chains[k].elements.size()) + (k + 1 == b ? ")" : "");
        return cli::refuse(d.program_line, "%s takes %zu to %zu elements, the boundaries have %zu%s", name,
                           c.min_elements, c.elements, n, per.c_str());
    }
    return cli::accepted();
}

// kept_from_line runs parallel to kept. With a limit of 50, entry 50 belongs to the 51st point,
// the first too many; if the list is too short for that, the line of the interior section is used.
cli::Refusal check_interior_capacity(const Description& d, const std::vector<Point>& kept,
                                     const std::vector<int>& kept_from_line) {
    const Capacity c = capacity_of(d.program);
    if (kept.size() <= c.interior) return cli::accepted();
    // The list, line or grid whose points go past the capacity.
    const int line = kept_from_line.size() > c.interior ? kept_from_line[c.interior] : d.interior.line;
    return cli::refuse(line, "%s takes at most %zu interior points, %zu remain after dropping",
                       problem_files::program_name(d.program), c.interior, kept.size());
}

}  // namespace bem_prepare
