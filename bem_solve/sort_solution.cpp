/*
 * Separates the mixed unknowns in x into potentials or displacements in u and fluxes or tractions
 * in q, with the prescribed values filling the gaps. A positive code means q was prescribed and x
 * holds u; otherwise the reverse. Constant and elastic problems do this entry by entry, while
 * linear ones must walk the elements in order, because neighbours share a node.
 */
#include "bem_solve/sort_solution.hpp"

#include <utility>

namespace bem_solve {
namespace {

void sort_constant(const Problem& p, const std::vector<double>& x, Solution& s) {
    const size_t n = x.size();
    s.u.resize(n);
    s.q.resize(n);
    for (size_t j = 0; j < n; ++j) {
        const bool flux_unknown = p.code[j] <= 0;
        s.u[j] = flux_unknown ? p.value[j] : x[j];
        s.q[j] = flux_unknown ? x[j] : p.value[j];
    }
}

// The counterpart of the column operations of the assembly, in their order.
void sort_linear(const Problem& p, const std::vector<double>& x, Solution& s) {
    // One u a node, two q an element: k = 2i + j is end j of element i.
    const int n = static_cast<int>(x.size());
    std::vector<double>& u = s.u;
    std::vector<double>& v = s.q;
    u = x;
    v = p.value;
    const auto at = [](int k) { return static_cast<size_t>(k); };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int k = 2 * i + j;
            if (p.code[at(k)] >= 1) continue;
            if (k == 2 * n - 1) {
                if (p.code[0] >= 1) {
                    // The last end closes the contour at node 0. If code[0] gave a flux, u[0]
                    // still holds this end's unknown; otherwise the first step already moved it to
                    // v[0].
                    std::swap(u[0], v[at(k)]);
                } else {
                    v[at(k)] = v[0];
                }
            } else if ((i == 0 && j == 0) || j == 1 || p.code[at(2 * i - 1)] == 1) {
                // The first prescribed potential met at a node trades places with the unknown flux
                // in u.
                std::swap(u[at(i + j)], v[at(k)]);
            } else {
                // The previous element's end already made the swap, so its computed flux is
                // copied. Swapping again would undo it: for i = 2, v[4] takes v[3].
                v[at(2 * i)] = v[at(2 * i - 1)];
            }
        }
    }
}

void sort_elastic(const Problem& p, const std::vector<double>& x, Solution& s) {
    const size_t n = x.size();
    s.u.resize(n);
    s.q.resize(n);
    for (size_t c = 0; c < n; ++c) {
        if (p.code[c] > 0) {
            s.u[c] = x[c];
            s.q[c] = p.value[c];
        } else {
            s.u[c] = p.value[c];
            // Unknown tractions come out of the system divided by the shear modulus; displacements
            // need no scaling.
            s.q[c] = x[c] * p.shear_modulus;
        }
    }
}

}  // namespace

void sort_solution(const Problem& p, const std::vector<double>& x, Solution& s) {
    switch (family_of(p.program)) {
        case Family::constant_potential: sort_constant(p, x, s); return;
        case Family::linear_potential: sort_linear(p, x, s); return;
        case Family::elastic: sort_elastic(p, x, s); return;
    }
}

}  // namespace bem_solve
