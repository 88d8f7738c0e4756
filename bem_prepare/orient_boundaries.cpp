// Nesting by point in polygon, orientation by signed area.
#include "bem_prepare/orient_boundaries.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bem_prepare/chain_polygons.hpp"
#include "geometry/point_in_polygon.hpp"
#include "geometry/signed_area.hpp"

namespace bem_prepare {
namespace {

// Turning the list round is not enough, as each element would still point the old way. With the
// ends swapped too, A-B, B-C, C-A becomes A-C, C-B, B-A, again a closed chain.
void reverse(Chain& c) {
    std::reverse(c.elements.begin(), c.elements.end());
    for (BoundaryElement& e : c.elements) std::swap(e.start, e.end);
}

}  // namespace

cli::Refusal orient_boundaries(const Description& d, Layout& layout) {
    std::vector<Chain>& chains = layout.chains;
    const std::size_t n = chains.size();
    const std::vector<geometry::Boundary> polygons = chain_polygons(layout);
    std::vector<double> area;
    // Areas of the boundaries scaled by one power of two, which is exact and
    // keeps the squares of huge or tiny coordinates within range.
    double largest = 0.0;
    for (const geometry::Boundary& b : polygons)
        for (const Point p : b) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    // With a largest coordinate of 1000, ilogb gives 9 and the shift is -9, which brings it to
    // about 1.95. Zero and infinity have no usable exponent, so they leave the shift at 0.
    const int shift = largest > 0.0 && std::isfinite(largest) ? -std::ilogb(largest) : 0;
    for (const Chain& c : chains) {
        // One area is added per chain, so the size of `area` is the index of the current chain.
        // The copy is scaled; the polygons themselves stay unscaled for the nesting tests.
        geometry::Boundary scaled = polygons[area.size()];
        for (Point& p : scaled) p = {std::ldexp(p.x, shift), std::ldexp(p.y, shift)};
        area.push_back(geometry::signed_area(scaled));
        double extent = 0.0;
        for (const BoundaryElement& e : c.elements)
            extent = std::max(
                extent, std::hypot(std::ldexp(e.end.x - e.start.x, shift), std::ldexp(e.end.y - e.start.y, shift)));
        // The limit grows with the square of the longest element, so it does not depend on the
        // units: a longest scaled element of 2 asks for an area above 4e-12. The negated test
        // refuses a NaN area too.
        if (!(std::fabs(area.back()) > 1e-12 * extent * extent))
            return cli::refuse(c.line, "boundary %d encloses no area", c.boundary);
    }
    if (d.exterior && n != 1)
        return cli::refuse(chains[1].line, "an exterior problem has one boundary; this description has %zu", n);
    // Depth: how many other boundaries hold a boundary's first point.
    std::vector<int> depth(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j && geometry::point_in_polygon(polygons[i][0], polygons[j])) ++depth[i];
    std::size_t outer = 0;
    // Among the boundaries that no other one holds, the largest in area is taken as the outer one;
    // on a tie the earlier stays.
    for (std::size_t i = 0; i < n; ++i)
        if (depth[i] == 0 && std::fabs(area[i]) > std::fabs(area[outer])) outer = i;
    for (std::size_t i = 0; i < n; ++i) {
        if (i != outer && depth[i] == 0)
            return cli::refuse(chains[i].line,
                               "boundary %d lies outside boundary %d, the outer boundary; a hole must lie inside it",
                               chains[i].boundary, chains[outer].boundary);
        // A depth of 1 is a hole of the outer boundary. At 2 or more another hole holds it as
        // well, and the search below finds one to name by leaving out the outer boundary.
        if (depth[i] > 1) {
            std::size_t hole = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (j != outer && j != i && geometry::point_in_polygon(polygons[i][0], polygons[j])) hole = j;
            return cli::refuse(chains[i].line,
                               "boundary %d lies inside boundary %d, a hole; the region must be one piece with holes",
                               chains[i].boundary, chains[hole].boundary);
        }
    }
    // Chains are changed only from here on, after the last refusal, so a refused layout keeps its
    // order and directions.
    for (std::size_t i = 0; i < n; ++i) {
        const bool anticlockwise = i == outer && !d.exterior;
        if ((area[i] > 0.0) != anticlockwise) reverse(chains[i]);
    }
    // A rotation keeps the holes in order where a swap would not: with C as the outer boundary, A
    // B C D becomes C A B D. From here `area`, `depth` and `polygons` no longer match the chains
    // by index.
    std::rotate(chains.begin(), chains.begin() + static_cast<std::ptrdiff_t>(outer),
                chains.begin() + static_cast<std::ptrdiff_t>(outer) + 1);
    return cli::accepted();
}

}  // namespace bem_prepare
