/*
 * Computes the field at the interior points from the solved boundary values, by summing the
 * contribution of each element at each point. evaluate_interior picks the sum for the problem's
 * family and spreads the points over threads; the results go into one flat array in s. The
 * solution's u and q must already be filled, since they are only read here.
 */
#include "bem_solve/evaluate_interior.hpp"

#include <numbers>

#include "bem_solve/parallel_rows.hpp"
#include "exact_kernels/elastic_integrals.hpp"
#include "exact_kernels/laplace_integrals.hpp"

namespace bem_solve {
namespace {

constexpr double kInvTwoPi = 0.5 / std::numbers::pi;

// 2 pi u = sum (G q - H u) at a point inside; the other two sums use the kernels' x and y
// derivatives in the same way. The common factor is applied once at the end.
void constant_point(const Elements& e, const Solution& s, double px, double py, double* out) {
    double u = 0.0, qx = 0.0, qy = 0.0;
    for (size_t j = 0; j < static_cast<size_t>(e.count); ++j) {
        exact_kernels::LaplaceConstant c;
        exact_kernels::laplace_constant(px, py, e.x1[j], e.y1[j], e.tx[j], e.ty[j], e.length[j], c);
        u += s.q[j] * c.g - s.u[j] * c.h;
        qx += s.q[j] * c.gx - s.u[j] * c.hx;
        qy += s.q[j] * c.gy - s.u[j] * c.hy;
    }
    out[0] = u * kInvTwoPi;
    out[1] = qx * kInvTwoPi;
    out[2] = qy * kInvTwoPi;
}

void linear_point(const Elements& e, const Solution& s, double px, double py, double* out) {
    double u = 0.0, qx = 0.0, qy = 0.0;
    const auto n = static_cast<size_t>(e.count);
    for (size_t j = 0; j < n; ++j) {
        exact_kernels::LaplaceLinear c;
        exact_kernels::laplace_linear(px, py, e.x1[j], e.y1[j], e.tx[j], e.ty[j], e.length[j], c);
        // u has one value a node and q two an element, so neighbouring elements share u while q
        // may jump at a node. The last element closes on node 0, which takes the boundary to be a
        // single loop.
        const double ua = s.u[j], ub = s.u[j + 1 == n ? 0 : j + 1];
        const double qa = s.q[2 * j], qb = s.q[2 * j + 1];
        u += qa * c.g1 + qb * c.g2 - ua * c.h1 - ub * c.h2;
        qx += qa * c.gx1 + qb * c.gx2 - ua * c.hx1 - ub * c.hx2;
        qy += qa * c.gy1 + qb * c.gy2 - ua * c.hy1 - ub * c.hy2;
    }
    out[0] = u * kInvTwoPi;
    out[1] = qx * kInvTwoPi;
    out[2] = qy * kInvTwoPi;
}

void elastic_point(const Elements& e, const Solution& s, const exact_kernels::ElasticConstants& m, double px, double py,
                   double* out) {
    // elastic_element_field adds to out, so it has to start from zero. No factor is applied after
    // the sum, unlike in the potential cases.
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    for (size_t j = 0; j < static_cast<size_t>(e.count); ++j) {
        exact_kernels::elastic_element_field(px, py, e.x1[j], e.y1[j], e.tx[j], e.ty[j], e.length[j], s.u[2 * j],
                                             s.u[2 * j + 1], s.q[2 * j], s.q[2 * j + 1], m, out);
    }
}

}  // namespace

void evaluate_interior(const Problem& p, const Elements& e, int threads, Solution& s) {
    const Family family = family_of(p.program);
    s.interior_stride = family == Family::elastic ? 5 : 3;
    const int count = static_cast<int>(p.int_x.size());
    const auto stride = static_cast<size_t>(s.interior_stride);
    s.interior.assign(static_cast<size_t>(count) * stride, 0.0);
    if (count == 0) return;
    // The elastic constants are worked out only for the elastic family; the potential cases carry
    // an empty set that they do not read.
    const exact_kernels::ElasticConstants m = family == Family::elastic
                                                  ? exact_kernels::elastic_constants(p.shear_modulus, p.poisson_ratio)
                                                  : exact_kernels::ElasticConstants{};
    Progress progress = start_progress("interior points", count);
    parallel_rows(count, threads, 8, progress, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const auto ui = static_cast<size_t>(i);
            // Each point owns its own stretch of the array, so the threads need no lock: with
            // stride 3, point 4 fills entries 12 to 14. The array is sized beforehand and must not
            // be resized while they run.
            double* out = s.interior.data() + ui * stride;
            switch (family) {
                case Family::constant_potential: constant_point(e, s, p.int_x[ui], p.int_y[ui], out); break;
                case Family::linear_potential: linear_point(e, s, p.int_x[ui], p.int_y[ui], out); break;
                case Family::elastic: elastic_point(e, s, m, p.int_x[ui], p.int_y[ui], out); break;
            }
        }
    });
    finish_progress(progress);
}

}  // namespace bem_solve
