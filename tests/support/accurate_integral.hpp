// An independent accurate evaluation of an integral over one straight
// element, for the tests of the element integrals: Gauss-Legendre rules in
// long double, on pieces bisected until each is at most a quarter of its
// distance from the field point, so that a kernel singular at that point
// is integrated to far below the rounding of a double at any distance.
#pragma once

#include <cmath>
#include <vector>

namespace bem_test {

// The n-point Gauss-Legendre rule on [-1, 1], by Newton's iteration on the
// Legendre polynomial, in long double.
struct LongRule {
    std::vector<long double> x, w;
};

inline LongRule long_gauss_rule(int n) {
    LongRule r;
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int i = 1; i <= n; ++i) {
        long double z = std::cos(pi * (i - 0.25L) / (n + 0.5L));
        long double dp = 1.0L;
        for (int it = 0; it < 100; ++it) {
            long double p0 = 1.0L, p1 = z;
            for (int k = 2; k <= n; ++k) {
                const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (z * p1 - p0) / (z * z - 1.0L);
            const long double step = p1 / dp;
            z -= step;
            if (std::fabs(step) < 1e-21L) break;
        }
        r.x.push_back(z);
        r.w.push_back(2.0L / ((1.0L - z * z) * dp * dp));
    }
    return r;
}

// Sums f(s, weight) over the points of the element 0 <= s <= len, for a
// field point at (xi, eta) in the element's frame (s along it, eta off it).
template <class F>
void integrate_over_element(long double xi, long double eta, long double len, F&& f) {
    static const LongRule rule = long_gauss_rule(20);
    struct Piece {
        long double s0, s1;
        int depth;
    };
    std::vector<Piece> stack{{0.0L, len, 0}};
    while (!stack.empty()) {
        const Piece p = stack.back();
        stack.pop_back();
        const long double nearest = std::fmin(std::fmax(xi, p.s0), p.s1);
        const long double dist = std::hypot(xi - nearest, eta);
        if (p.s1 - p.s0 > 0.25L * dist && p.depth < 200) {
            const long double mid = 0.5L * (p.s0 + p.s1);
            stack.push_back({p.s0, mid, p.depth + 1});
            stack.push_back({mid, p.s1, p.depth + 1});
            continue;
        }
        const long double half = 0.5L * (p.s1 - p.s0), centre = 0.5L * (p.s0 + p.s1);
        for (size_t k = 0; k < rule.x.size(); ++k) f(centre + half * rule.x[k], half * rule.w[k]);
    }
}

}  // namespace bem_test
