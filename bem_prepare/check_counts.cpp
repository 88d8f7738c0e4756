// The counts asked for, against bem_prepare's limits and the program's.
#include "bem_prepare/check_counts.hpp"

#include <cstddef>
#include <string>

#include "bem_prepare/check_capacity.hpp"
#include "bem_prepare/piece_name.hpp"

namespace bem_prepare {
namespace {

// "piece 2 of boundary 1 asks for 40 elements" and, when it is not the
// only piece, "which brings the boundaries to 120".
std::string asking(const Piece& p, double count, double total) {
    // Refuses oversized requests by arithmetic on the counts. check_counts takes boundaries,
    // elements piece by piece, then interior lines and grids, and the first running total found
    // past a limit gives the refusal; asking words a piece's share in it. The totals are doubles,
    // so a huge request grows large instead of wrapping round as an integer could.
    char text[200];
    std::snprintf(text, sizeof text, "%s asks for %.9g element%s", piece_name(p).c_str(), count,
                  count == 1.0 ? "" : "s");
    std::string s = text;
    // The total exceeds the piece's own count only when earlier pieces asked for some: 40 after 80
    // adds "to 120", while a first piece gets no such clause.
    if (total > count) {
        std::snprintf(text, sizeof text, ", which brings the boundaries to %.9g", total);
        s += text;
    }
    return s;
}

}  // namespace

cli::Refusal check_counts(const Description& d, const Layout& layout, bool program_capacity) {
    const Capacity c = capacity_of(d.program);
    const char* name = problem_files::program_name(d.program);
    // Without program_capacity only bem_prepare's own limits apply, here and in the loop below.
    if (program_capacity && layout.boundary_ends.size() > c.boundaries) {
        const int line = d.boundaries[c.boundaries].line;
        const std::size_t b = layout.boundary_ends.size();
        if (c.boundaries == 1)
            return cli::refuse(line, "%s takes one boundary, this description has %zu%s", name, b,
                               d.program == Program::pot_const ? " (pot_multi takes holes)" : "");
        return cli::refuse(line, "%s takes at most %zu boundaries, this description has %zu", name, c.boundaries, b);
    }
    double total = 0.0;
    // asked and pieces run parallel: entry k is the count for piece k.
    for (std::size_t k = 0; k < layout.asked.size(); ++k) {
        total += layout.asked[k];
        const Piece& p = layout.pieces[k];
        // This limit comes first, so a piece that passes both is refused with bem_prepare's own:
        // 99990 elements and 20 more make 100010.
        if (total > kMostElements)
            return cli::refuse(p.line, "%s; bem_prepare makes at most %.0f elements in all",
                               asking(p, layout.asked[k], total).c_str(), kMostElements);
        if (program_capacity && total > static_cast<double>(c.elements))
            return cli::refuse(p.line, "%s; %s takes at most %zu elements", asking(p, layout.asked[k], total).c_str(),
                               name, c.elements);
    }
    double points = static_cast<double>(d.interior.points.size());
    // points is captured by reference, so the message shows the total at the moment of the call,
    // with the refused request already added.
    const auto too_many = [&](int line, const char* what, double asked) {
        return cli::refuse(
            line,
            "%s asks for %.9g interior points%s; bem_prepare places at most %.0f (before dropping "
            "those outside the region)",
            what, asked,
            points > asked ? (", " + std::to_string(static_cast<long long>(points)) + " in all").c_str() : "",
            kMostInteriorAsked);
    };
    for (const InteriorLine& l : d.interior.lines) {
        points += l.count;
        if (points > kMostInteriorAsked) return too_many(l.line, "the interior line", l.count);
    }
    for (const InteriorGrid& g : d.interior.grids) {
        // Both factors become doubles before the product: 100000 by 100000 gives 1e10, more than a
        // 32-bit integer holds.
        const double asked = static_cast<double>(g.nx) * static_cast<double>(g.ny);
        points += asked;
        if (points > kMostInteriorAsked) return too_many(g.line, "the interior grid", asked);
    }
    return cli::accepted();
}

}  // namespace bem_prepare
