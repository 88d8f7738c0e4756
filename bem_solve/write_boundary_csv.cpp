/*
 * Prints one table for each family of problem, choosing header and columns together so that they
 * agree. Constant and elastic rows give the element midpoints as nodes, linear rows the element
 * ends, where the flux may jump and so has two columns.
 */
#include "bem_solve/write_boundary_csv.hpp"

namespace bem_solve {

void write_boundary_csv(std::FILE* out, const Problem& p, const Elements& e, const Solution& s) {
    const int n = e.count;
    switch (family_of(p.program)) {
        case Family::constant_potential:
            std::fputs("node,boundary,x,y,u,q\n", out);
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<size_t>(i);
                std::fprintf(out, "%d,%d,%.17g,%.17g,%.17g,%.17g\n", i + 1, boundary_of(p, i) + 1, e.mid_x[k],
                             e.mid_y[k], s.u[k], s.q[k]);
            }
            return;
        case Family::linear_potential:
            std::fputs("node,x,y,u,q_prenodal,q_postnodal\n", out);
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<size_t>(i);
                // The flux before node i is the second end of element i - 1, and node 0 wraps to
                // the last element. With n = 4, node 0 reads q[7] and q[0], node 2 reads q[3] and
                // q[4].
                const auto pre = static_cast<size_t>(i == 0 ? 2 * n - 1 : 2 * i - 1);
                std::fprintf(out, "%d,%.17g,%.17g,%.17g,%.17g,%.17g\n", i + 1, p.x[k], p.y[k], s.u[k], s.q[pre],
                             s.q[2 * k]);
            }
            return;
        case Family::elastic:
            std::fputs("node,boundary,x,y,ux,uy,tx,ty\n", out);
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<size_t>(i);
                // Elastic values are stored in x, y pairs, so node k owns entries 2k and 2k + 1.
                std::fprintf(out, "%d,%d,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g\n", i + 1, boundary_of(p, i) + 1,
                             e.mid_x[k], e.mid_y[k], s.u[2 * k], s.u[2 * k + 1], s.q[2 * k], s.q[2 * k + 1]);
            }
            return;
    }
}

}  // namespace bem_solve
