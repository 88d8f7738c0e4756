/*
 * Sums over the elements the boundary values times the kernel integrals seen from P, then scales
 * the sums by 1/(2 pi). Constant elements go through a single loop. Linear ones are taken block by
 * block: split_block sorts the block's indices into a near and a far list, and each list has its
 * own loop and integral routine. Nothing is kept between calls: the sums and the lists are locals,
 * and the results leave through out.
 */
#include "bem_field/potential_point.hpp"

#include <algorithm>
#include <numbers>

#include "exact_kernels/laplace_integrals.hpp"

namespace bem_field {
namespace {

// 0.5 / pi is 1/(2 pi). It is applied once to each finished sum, so the terms inside the loops
// carry no such factor.
constexpr double kInvTwoPi = 0.5 / std::numbers::pi;

// A version for AVX2 (four doubles a vector), chosen when the processor has
// it, beside the baseline x86-64 one (two).
#if defined(__x86_64__)
#define BEM_FIELD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BEM_FIELD_CLONES
#endif

// Linear elements are taken in blocks, the indices of each split into those
// near P (closed forms) and those far from it (the Gauss rule), so that each
// kind runs in a loop of its own without a branch, vectorised like the rest.
constexpr int kBlock = 64;

// The indices of one block, in table order. Entries at or past near_count and far_count are
// leftovers and must not be read; the two counts add up to the number of elements in the block.
struct Split {
    int near[kBlock], far[kBlock];
    int near_count, far_count;
};

inline void split_block(const ElementTable& e, int first, double px, double py, Split& s) {
    s.near_count = 0;
    s.far_count = 0;
    // The last block may be short: 100 elements give the blocks 0..63 and 64..99.
    const int end = std::min(first + kBlock, e.count);
    for (int j = first; j < end; ++j) {
        const auto k = static_cast<size_t>(j);
        double xi, eta;
        exact_kernels::element_frame_of(px, py, e.x1[k], e.y1[k], e.tx[k], e.ty[k], xi, eta);
        const bool far = exact_kernels::far_from_element(xi, eta, e.length[k]);
        // Both slots written, one count advanced: no branch.
        s.far[s.far_count] = j;
        // The slot whose count stays put is overwritten by the next element. If element 0 is near,
        // element 1 writes near[1] and far[0] again. Before each write neither count exceeds j -
        // first, so both writes stay below kBlock.
        s.near[s.near_count] = j;
        s.far_count += far ? 1 : 0;
        s.near_count += far ? 0 : 1;
    }
}

}  // namespace

// Each element has one value of u and one of q, read from u_first and q_first; the second values
// are not used here.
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

// Each element has two values of u and two of q. The first goes with the integrals ending in 1,
// the second with those ending in 2, and the sign is plus for q and minus for u as in the constant
// case.
BEM_FIELD_CLONES void potential_linear_point(const SolvedBoundary& b, const ElementTable& e, double px, double py,
                                             double* out) {
    const double* x1 = e.x1.data();
    const double* y1 = e.y1.data();
    const double* tx = e.tx.data();
    const double* ty = e.ty.data();
    const double* len = e.length.data();
    const double* ua = b.u_first.data();
    const double* ub = b.u_second.data();
    const double* qa = b.q_first.data();
    const double* qb = b.q_second.data();
    double u = 0.0, qx = 0.0, qy = 0.0;
    // One Split serves all blocks, since split_block resets both counts before filling it.
    Split s;
    for (int first = 0; first < e.count; first += kBlock) {
        split_block(e, first, px, py, s);
        // The near and far loops add into scalars of their own, joined to the totals once both are
        // done.
        double nu = 0.0, nqx = 0.0, nqy = 0.0;
        for (int i = 0; i < s.near_count; ++i) {
            const int j = s.near[i];
            exact_kernels::LaplaceLinear c;
            exact_kernels::laplace_linear_near(px, py, x1[j], y1[j], tx[j], ty[j], len[j], c);
            nu += qa[j] * c.g1 + qb[j] * c.g2 - ua[j] * c.h1 - ub[j] * c.h2;
            nqx += qa[j] * c.gx1 + qb[j] * c.gx2 - ua[j] * c.hx1 - ub[j] * c.hx2;
            nqy += qa[j] * c.gy1 + qb[j] * c.gy2 - ua[j] * c.hy1 - ub[j] * c.hy2;
        }
        double fu = 0.0, fqx = 0.0, fqy = 0.0;
        for (int i = 0; i < s.far_count; ++i) {
            const int j = s.far[i];
            exact_kernels::LaplaceLinear c;
            exact_kernels::laplace_linear_far(px, py, x1[j], y1[j], tx[j], ty[j], len[j], c);
            fu += qa[j] * c.g1 + qb[j] * c.g2 - ua[j] * c.h1 - ub[j] * c.h2;
            fqx += qa[j] * c.gx1 + qb[j] * c.gx2 - ua[j] * c.hx1 - ub[j] * c.hx2;
            fqy += qa[j] * c.gy1 + qb[j] * c.gy2 - ua[j] * c.hy1 - ub[j] * c.hy2;
        }
        u += nu + fu;
        qx += nqx + fqx;
        qy += nqy + fqy;
    }
    out[0] = u * kInvTwoPi;
    out[1] = qx * kInvTwoPi;
    out[2] = qy * kInvTwoPi;
}

}  // namespace bem_field
