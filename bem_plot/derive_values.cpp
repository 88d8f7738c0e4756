// derive_values: Report in, drawn quantities out (see the header).
#include "bem_plot/derive_values.hpp"

#include <algorithm>
#include <cmath>

namespace bem_plot {

Range range_of(const std::vector<double>& values) {
    // For an empty vector minmax_element returns the end iterator twice, which must not be
    // dereferenced.
    if (values.empty()) return {};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return Range{*lo, *hi};
}

Point element_start(const Report& r, size_t element) {
    return r.points[static_cast<size_t>(r.elements[element].first)];
}

Point element_end(const Report& r, size_t element) { return r.points[static_cast<size_t>(r.elements[element].second)]; }

// Turns the direction (dx, dy) a quarter turn clockwise and divides by its length. An element from
// (0, 0) to (2, 0) gives (0, -1), which points away from a region lying above it.
Point element_normal(const Report& r, size_t element) {
    const Point a = element_start(r, element);
    const Point b = element_end(r, element);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // Two end points can coincide once rounded to the printed decimals; such an element has no
    // direction, and dividing by its length would give NaN.
    if (len == 0.0) return {};
    return Point{dy / len, -dx / len};
}

// Searches the elements because the predecessor of a point is not always point - 1. With two
// boundaries of four points each, element 7 closes the second one at point 4, so the answer for
// point 4 is 7, not 3.
size_t element_ending_at(const Report& r, size_t point) {
    for (size_t e = 0; e < r.elements.size(); ++e) {
        if (static_cast<size_t>(r.elements[e].second) == point) return e;
    }
    return point;  // an open chain: nothing ends here
}

namespace {

// Serves tractions too: a positive code prescribes the flux or traction, zero or a negative one
// the potential or displacement.
bool flux_given(const Condition& c) { return c.code > 0; }

// pot_linear: the element ends meeting at node n, prenodal then postnodal.
const Condition& prenodal(const Report& r, size_t node) { return r.conditions[2 * element_ending_at(r, node) + 1]; }
// Element k keeps its first end in record 2k and its second end in 2k + 1. On one boundary of four
// elements, node 0 has its prenodal record at 7, from element 3, and its postnodal record at 0.
const Condition& postnodal(const Report& r, size_t node) { return r.conditions[2 * node]; }

}  // namespace

std::string node_kind(const Report& r, size_t node) {
    switch (r.program) {
        case Program::pot_const:
        case Program::pot_multi: return flux_given(r.conditions[node]) ? "flux" : "potential";
        case Program::pot_linear: {
            const bool pre = flux_given(prenodal(r, node));
            const bool post = flux_given(postnodal(r, node));
            if (pre != post) return "mixed";
            return pre ? "flux" : "potential";
        }
        case Program::elastic2d: {
            const bool tx = flux_given(r.conditions[2 * node]);
            const bool ty = flux_given(r.conditions[2 * node + 1]);
            if (tx == ty) return tx ? "traction" : "displacement";
            return tx ? "traction-x displacement-y" : "displacement-x traction-y";
        }
    }
    return "";
}

std::vector<bool> prescribed_at(const Report& r, size_t node) {
    switch (r.program) {
        case Program::pot_const:
        case Program::pot_multi: {
            const bool q = flux_given(r.conditions[node]);
            return {!q, q};
        }
        case Program::pot_linear: {
            const bool pre = flux_given(prenodal(r, node));
            const bool post = flux_given(postnodal(r, node));
            // The potential is single-valued at the node, so one side prescribing it is enough; it
            // is solved for only when both fluxes are given. With a flux before the node and a
            // potential after it, the result is true, true, false.
            return {!pre || !post, pre, post};
        }
        case Program::elastic2d: {
            const bool tx = flux_given(r.conditions[2 * node]);
            const bool ty = flux_given(r.conditions[2 * node + 1]);
            return {!tx, !ty, tx, ty};
        }
    }
    return {};
}

// The general three-dimensional formula with only the in-plane shear. For sx = 100 and the rest
// zero, ratio 0 gives 100; ratio 0.3 gives sz = 30, differences 100, -30 and -70, and about 88.9.
double von_mises(const InteriorResult& p, double poisson_ratio) {
    const double sz = poisson_ratio * (p.sx + p.sy);
    const double a = p.sx - p.sy;
    const double b = p.sy - sz;
    const double c = sz - p.sx;
    return std::sqrt(0.5 * (a * a + b * b + c * c) + 3.0 * p.txy * p.txy);
}

// The values keep the order of r.interior, so value k belongs to interior point k.
std::vector<double> interior_colour_values(const Report& r) {
    std::vector<double> v;
    for (const InteriorResult& p : r.interior) {
        v.push_back(elastic(r.program) ? von_mises(p, sigma_z_ratio(r)) : p.u);
    }
    return v;
}

// Both nodes weigh the same, whatever the lengths of their elements. On a single boundary of four
// elements, point 0 takes the mean of nodes 3 and 0.
Point end_displacement(const Report& r, size_t point) {
    const NodeResult& before = r.nodes[element_ending_at(r, point)];
    const NodeResult& after = r.nodes[point];
    return Point{0.5 * (before.ux + after.ux), 0.5 * (before.uy + after.uy)};
}

}  // namespace bem_plot
