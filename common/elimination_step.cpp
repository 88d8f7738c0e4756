#include "common/elimination_step.hpp"

#include <cstring>

namespace bem {
namespace {

// The helpers below are inlined into each version of the kernel; GCC's
// note that a vector return would change the calling convention does not
// apply to them.
#pragma GCC diagnostic ignored "-Wpsabi"

// Lanes singles widened to as many doubles: one vector register of the
// target the body is inlined into (2 for SSE2, 4 for AVX2, 8 for AVX-512),
// so that a load converts and a store narrows with one instruction each.
typedef float Singles2 __attribute__((vector_size(8)));
typedef double Doubles2 __attribute__((vector_size(16)));
typedef float Singles4 __attribute__((vector_size(16)));
typedef double Doubles4 __attribute__((vector_size(32)));
typedef float Singles8 __attribute__((vector_size(32)));
typedef double Doubles8 __attribute__((vector_size(64)));

template <int Lanes>
struct Types;
template <>
struct Types<2> {
    using Singles = Singles2;
    using Doubles = Doubles2;
};
template <>
struct Types<4> {
    using Singles = Singles4;
    using Doubles = Doubles4;
};
template <>
struct Types<8> {
    using Singles = Singles8;
    using Doubles = Doubles8;
};

template <int Lanes>
struct Vectors {
    using Singles = typename Types<Lanes>::Singles;
    using Doubles = typename Types<Lanes>::Doubles;

    static Doubles load(const float* p) {
        Singles s;
        std::memcpy(&s, p, sizeof s);
        return __builtin_convertvector(s, Doubles);
    }
    static void store(float* p, const Doubles& d) {
        const Singles s = __builtin_convertvector(d, Singles);
        std::memcpy(p, &s, sizeof s);
    }
};

inline float updated(float cell, double multiplier, double pivot_cell) {
    return static_cast<float>(static_cast<double>(cell) - multiplier * pivot_cell);
}

template <int Lanes>
inline void step(float* cells, std::ptrdiff_t stride, int k, int n, float* b) {
    using V = Vectors<Lanes>;
    using Doubles = typename V::Doubles;
    float* __restrict pivot = cells + k * stride;
    const double p = pivot[k];
    int j = k + 1;
    for (; j + Lanes - 1 <= n; j += Lanes) V::store(pivot + j, V::load(pivot + j) / p);
    for (; j <= n; ++j) pivot[j] = static_cast<float>(static_cast<double>(pivot[j]) / p);
    b[k] = static_cast<float>(static_cast<double>(b[k]) / p);

    // Four rows at a time share each load of the pivot row.
    const double bk = b[k];
    int i = k + 1;
    for (; i + 3 <= n; i += 4) {
        float* __restrict r0 = cells + i * stride;
        float* __restrict r1 = r0 + stride;
        float* __restrict r2 = r1 + stride;
        float* __restrict r3 = r2 + stride;
        const double c0 = r0[k];
        const double c1 = r1[k];
        const double c2 = r2[k];
        const double c3 = r3[k];
        j = k + 1;
        for (; j + Lanes - 1 <= n; j += Lanes) {
            const Doubles q = V::load(pivot + j);
            V::store(r0 + j, V::load(r0 + j) - c0 * q);
            V::store(r1 + j, V::load(r1 + j) - c1 * q);
            V::store(r2 + j, V::load(r2 + j) - c2 * q);
            V::store(r3 + j, V::load(r3 + j) - c3 * q);
        }
        for (; j <= n; ++j) {
            const double q = pivot[j];
            r0[j] = updated(r0[j], c0, q);
            r1[j] = updated(r1[j], c1, q);
            r2[j] = updated(r2[j], c2, q);
            r3[j] = updated(r3[j], c3, q);
        }
        b[i] = updated(b[i], c0, bk);
        b[i + 1] = updated(b[i + 1], c1, bk);
        b[i + 2] = updated(b[i + 2], c2, bk);
        b[i + 3] = updated(b[i + 3], c3, bk);
    }
    for (; i <= n; ++i) {
        float* __restrict row = cells + i * stride;
        const double c = row[k];
        j = k + 1;
        for (; j + Lanes - 1 <= n; j += Lanes) V::store(row + j, V::load(row + j) - c * V::load(pivot + j));
        for (; j <= n; ++j) row[j] = updated(row[j], c, pivot[j]);
        b[i] = updated(b[i], c, bk);
    }
}

}  // namespace

#if defined(__x86_64__)
// The version is chosen when the program starts, from what the processor
// has: the installed binaries must run on any x86-64. (The versions and
// their dispatch live in this file only; callers see one function. They
// have external linkage, for clang takes the other versions for unused.)
__attribute__((target("default"))) void step_version(float* cells, std::ptrdiff_t stride, int k, int n, float* b) {
    step<2>(cells, stride, k, n, b);
}

__attribute__((target("avx2"))) void step_version(float* cells, std::ptrdiff_t stride, int k, int n, float* b) {
    step<4>(cells, stride, k, n, b);
}

__attribute__((target("avx512f"))) void step_version(float* cells, std::ptrdiff_t stride, int k, int n, float* b) {
    step<8>(cells, stride, k, n, b);
}
#else
// Elsewhere the compiler maps four lanes onto what the target has.
void step_version(float* cells, std::ptrdiff_t stride, int k, int n, float* b) { step<4>(cells, stride, k, n, b); }
#endif

void elimination_step(float* cells, std::ptrdiff_t stride, int k, int n, float* b) {
    step_version(cells, stride, k, n, b);
}

}  // namespace bem
