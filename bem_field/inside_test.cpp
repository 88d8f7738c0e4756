#include "bem_field/inside_test.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace bem_field {

// Compiled, like potential_point.cpp, with -O3 -ffast-math and an AVX2
// clone, so that the first loop is vectorised; the second runs only for the
// rare point on the boundary.
#if defined(__x86_64__)
#define BEM_FIELD_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BEM_FIELD_CLONES
#endif

BEM_FIELD_CLONES PointClass inside_test(const ElementTable& e, bool exterior, double px, double py) {
    const double* x1 = e.x1.data();
    const double* y1 = e.y1.data();
    const double* tx = e.tx.data();
    const double* ty = e.ty.data();
    const double* length = e.length.data();
    double angle = 0.0;
    // Distance / element length; no infinity, which -ffast-math assumes away.
    double nearest = std::numeric_limits<double>::max();
    for (int j = 0; j < e.count; ++j) {
        const double dx = px - x1[j];
        const double dy = py - y1[j];
        const double len = length[j];
        const double xi = dx * tx[j] + dy * ty[j];
        const double eta = dx * ty[j] - dy * tx[j];  // along the outward normal (ty, -tx)
        angle += std::atan2(eta * len, eta * eta - xi * (len - xi));
        const double foot = std::fmin(std::fmax(xi, 0.0), len);
        const double off = xi - foot;
        nearest = std::fmin(nearest, std::sqrt(off * off + eta * eta) / len);
    }
    PointClass c;
    if (nearest < kOnBoundaryFraction) {
        for (int j = 0; j < e.count; ++j) {
            const double dx = px - x1[j];
            const double dy = py - y1[j];
            const double len = length[j];
            const double xi = dx * tx[j] + dy * ty[j];
            const double eta = dx * ty[j] - dy * tx[j];
            const double foot = std::fmin(std::fmax(xi, 0.0), len);
            const double off = xi - foot;
            if (std::sqrt(off * off + eta * eta) / len <= nearest) {
                c.kind = PointKind::on_boundary;
                c.element = j;
                c.position = foot / len;
                return c;
            }
        }
    }
    const double winding = -angle / (2.0 * std::numbers::pi);
    const double expected = exterior ? 0.0 : 1.0;
    c.kind = std::fabs(winding - expected) < 0.5 ? PointKind::inside : PointKind::outside;
    return c;
}

}  // namespace bem_field
