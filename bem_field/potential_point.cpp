#include "bem_field/potential_point.hpp"

#include <numbers>

#include "exact_kernels/laplace_integrals.hpp"

namespace bem_field {
namespace {

constexpr double kInvTwoPi = 0.5 / std::numbers::pi;

}  // namespace

// A version for AVX2 (four doubles a vector), chosen when the processor has
// it, beside the baseline x86-64 one (two).
#if defined(__x86_64__)
#define BEM_FIELD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BEM_FIELD_CLONES
#endif

BEM_FIELD_CLONES void potential_constant_point(const SolvedBoundary& b, const ElementTable& e, double px, double py,
                                               double* out) {
    double u = 0.0, qx = 0.0, qy = 0.0;
    const double* x1 = e.x1.data();
    const double* y1 = e.y1.data();
    const double* tx = e.tx.data();
    const double* ty = e.ty.data();
    const double* len = e.length.data();
    const double* uj = b.u_first.data();
    const double* qj = b.q_first.data();
    for (int j = 0; j < e.count; ++j) {
        exact_kernels::LaplaceConstant c;
        exact_kernels::laplace_constant(px, py, x1[j], y1[j], tx[j], ty[j], len[j], c);
        u += qj[j] * c.g - uj[j] * c.h;
        qx += qj[j] * c.gx - uj[j] * c.hx;
        qy += qj[j] * c.gy - uj[j] * c.hy;
    }
    out[0] = u * kInvTwoPi;
    out[1] = qx * kInvTwoPi;
    out[2] = qy * kInvTwoPi;
}

BEM_FIELD_CLONES void potential_linear_point(const SolvedBoundary& b, const ElementTable& e, double px, double py,
                                             double* out) {
    double u = 0.0, qx = 0.0, qy = 0.0;
    const double* x1 = e.x1.data();
    const double* y1 = e.y1.data();
    const double* tx = e.tx.data();
    const double* ty = e.ty.data();
    const double* len = e.length.data();
    const double* ua = b.u_first.data();
    const double* ub = b.u_second.data();
    const double* qa = b.q_first.data();
    const double* qb = b.q_second.data();
    for (int j = 0; j < e.count; ++j) {
        exact_kernels::LaplaceLinear c;
        exact_kernels::laplace_linear(px, py, x1[j], y1[j], tx[j], ty[j], len[j], c);
        u += qa[j] * c.g1 + qb[j] * c.g2 - ua[j] * c.h1 - ub[j] * c.h2;
        qx += qa[j] * c.gx1 + qb[j] * c.gx2 - ua[j] * c.hx1 - ub[j] * c.hx2;
        qy += qa[j] * c.gy1 + qb[j] * c.gy2 - ua[j] * c.hy1 - ub[j] * c.hy2;
    }
    out[0] = u * kInvTwoPi;
    out[1] = qx * kInvTwoPi;
    out[2] = qy * kInvTwoPi;
}

}  // namespace bem_field
