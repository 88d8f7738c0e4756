/*
 * Writes the solution as plain text for reading back: three header lines, one row an element, then
 * the interior points. Element rows have the same nine fields in every family, with 17 significant
 * digits so that doubles survive the round trip.
 */
#include "bem_solve/write_solution.hpp"

#include "problem_files/plane_stress.hpp"

namespace bem_solve {

void write_solution(std::FILE* out, const Problem& p, const Elements& e, const Solution& s) {
    const Family family = family_of(p.program);
    const int n = e.count;
    // Either the flag or a mark in the title is enough, but only for elastic2d.
    const bool plane_stress =
        p.program == Program::elastic2d && (p.plane_stress || problem_files::marks_plane_stress(p.title));
    std::fprintf(out, "bem_solve solution 1 %s%s\n", problem_files::program_name(p.program),
                 plane_stress ? problem_files::kPlaneStressMark : "");
    std::fprintf(out, "%.17g %.17g\n", p.shear_modulus, p.poisson_ratio);
    std::fprintf(out, "%d %d\n", n, static_cast<int>(p.last.size()));
    for (int j = 0; j < n; ++j) {
        const auto k = static_cast<size_t>(j);
        // Constant elements repeat their value for both ends. Linear ones give both ends, the last
        // element taking its second u from node 0. Elastic ones hold x and y components instead.
        double a[4];
        if (family == Family::constant_potential) {
            a[0] = a[1] = s.u[k];
            a[2] = a[3] = s.q[k];
        } else if (family == Family::linear_potential) {
            a[0] = s.u[k];
            a[1] = s.u[j + 1 == n ? 0 : k + 1];
            a[2] = s.q[2 * k];
            a[3] = s.q[2 * k + 1];
        } else {
            a[0] = s.u[2 * k];
            a[1] = s.u[2 * k + 1];
            a[2] = s.q[2 * k];
            a[3] = s.q[2 * k + 1];
        }
        std::fprintf(out, "%d %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", boundary_of(p, j) + 1, e.x1[k],
                     e.y1[k], e.x2[k], e.y2[k], a[0], a[1], a[2], a[3]);
    }
    const size_t l = p.int_x.size();
    const auto stride = static_cast<size_t>(s.interior_stride);
    // The stride tells a reader how many values follow the coordinates in each row; with no points
    // this line still appears.
    std::fprintf(out, "%zu %zu\n", l, stride);
    for (size_t i = 0; i < l; ++i) {
        std::fprintf(out, "%.17g %.17g", p.int_x[i], p.int_y[i]);
        for (size_t c = 0; c < stride; ++c) std::fprintf(out, " %.17g", s.interior[i * stride + c]);
        std::fputc('\n', out);
    }
}

}  // namespace bem_solve
