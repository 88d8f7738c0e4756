/*
 * Splits each constant element at its node into two halves whose values run linearly, so that
 * neighbouring elements agree at the end they share. The element table supplies the lengths and
 * the neighbours; the input is left untouched and a new boundary is returned. Halves are stored in
 * pairs, so element j becomes 2j and 2j + 1.
 */
#include "bem_field/continuous_boundary.hpp"

#include <cmath>

#include "bem_field/element_table.hpp"

namespace bem_field {
namespace {

// The values of node j and of the node after it, interpolated at the end
// they share: the nodes are half an element from it on either side.
double at_end(double vj, double vn, double lj, double ln) { return (vj * ln + vn * lj) / (lj + ln); }

}  // namespace

SolvedBoundary continuous_boundary(const SolvedBoundary& b) {
    if (b.family == Family::linear_potential) return b;
    const ElementTable e = build_element_table(b);
    // Copying the whole record carries over the fields not rebuilt here; the arrays filled by
    // push_back must then be emptied, or the old elements would stay in front.
    SolvedBoundary c = b;
    const bool elastic = b.family == Family::elastic;
    // Potential halves change family so that evaluate_point sends them to the linear routine.
    c.family = elastic ? Family::elastic : Family::linear_potential;
    c.num_elements = 2 * b.num_elements;
    c.x1.clear(), c.y1.clear(), c.x2.clear(), c.y2.clear(), c.boundary.clear();
    c.u_first.clear(), c.u_second.clear(), c.q_first.clear(), c.q_second.clear();
    c.ux.clear(), c.uy.clear(), c.tx.clear(), c.ty.clear();
    const auto n = static_cast<size_t>(b.num_elements);
    // Per node the values that are interpolated: u, q or ux, uy, tx, ty.
    const auto values = [&](size_t j, double* v) {
        if (elastic) {
            v[0] = b.ux[j], v[1] = b.uy[j], v[2] = b.tx[j], v[3] = b.ty[j];
        } else {
            v[0] = b.u_first[j], v[1] = b.q_first[j];
        }
    };
    const int count = elastic ? 4 : 2;
    for (size_t j = 0; j < n; ++j) {
        // Neighbours come from the table, not from j - 1 and j + 1, because each boundary closes
        // on itself.
        const auto before = static_cast<size_t>(e.previous[j]);
        const auto after = static_cast<size_t>(e.next[j]);
        double vj[4], vb[4], va[4], start[4], end[4];
        values(j, vj);
        values(before, vb);
        values(after, va);
        for (int k = 0; k < count; ++k) {
            // The nearer node weighs more: values 10 and 20 on lengths 1 and 3 give (10 * 3 + 20 *
            // 1) / 4 = 12.5.
            start[k] = at_end(vb[k], vj[k], e.length[before], e.length[j]);
            end[k] = at_end(vj[k], va[k], e.length[j], e.length[after]);
        }
        const double mx = 0.5 * (b.x1[j] + b.x2[j]), my = 0.5 * (b.y1[j] + b.y2[j]);
        const double ends[2][2][2] = {{{b.x1[j], b.y1[j]}, {mx, my}}, {{mx, my}, {b.x2[j], b.y2[j]}}};
        // Both halves use vj at the mid-point, so the values are continuous there too.
        const double* from[2] = {start, vj};
        const double* to[2] = {vj, end};
        for (int h = 0; h < 2; ++h) {
            c.x1.push_back(ends[h][0][0]);
            c.y1.push_back(ends[h][0][1]);
            c.x2.push_back(ends[h][1][0]);
            c.y2.push_back(ends[h][1][1]);
            c.boundary.push_back(b.boundary[j]);
            if (elastic) {
                c.ux.push_back(from[h][0]);
                c.uy.push_back(from[h][1]);
                c.tx.push_back(from[h][2]);
                c.ty.push_back(from[h][3]);
                // Filling the second-end arrays is what makes elastic_point choose the linear
                // integrals.
                c.ux_second.push_back(to[h][0]);
                c.uy_second.push_back(to[h][1]);
                c.tx_second.push_back(to[h][2]);
                c.ty_second.push_back(to[h][3]);
            } else {
                c.u_first.push_back(from[h][0]);
                c.q_first.push_back(from[h][1]);
                c.u_second.push_back(to[h][0]);
                c.q_second.push_back(to[h][1]);
            }
        }
    }
    return c;
}

}  // namespace bem_field
