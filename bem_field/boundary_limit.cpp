#include "bem_field/boundary_limit.hpp"

#include <cmath>

#include "bem_field/boundary_values.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/field_values.hpp"
#include "bem_field/inside_test.hpp"

namespace bem_field {
namespace {

// The representation at a point just inside: its value quantities replace
// those of the boundary values (u; ux and uy).
void limit_at(const SolvedBoundary& b, const ElementTable& e, const exact_kernels::ElasticConstants& m, double px,
              double py, double* out) {
    double inside[kElasticQuantities];
    evaluate_point(b, e, m, px, py, inside);
    out[0] = inside[0];
    if (b.family == Family::elastic) out[1] = inside[1];
}

}  // namespace

void boundary_limit(const SolvedBoundary& b, const ElementTable& e, const exact_kernels::ElasticConstants& m,
                    int element, double position, double* out) {
    boundary_values(b, e, element, position, out);
    const auto j = static_cast<size_t>(element);
    const double len = e.length[j];
    const double fx = e.x1[j] + position * len * e.tx[j];
    const double fy = e.y1[j] + position * len * e.ty[j];
    // The outward direction: the element's normal, or at an end (within
    // the on-boundary tolerance of it) the mean of the two elements'.
    double nx = e.nx[j], ny = e.ny[j];
    double step = len;
    const bool at_first = position * len < kOnBoundaryFraction * len;
    const bool at_second = (1.0 - position) * len < kOnBoundaryFraction * len;
    if (at_first || at_second) {
        const auto k = static_cast<size_t>(at_first ? e.previous[j] : e.next[j]);
        const double sx = nx + e.nx[k], sy = ny + e.ny[k];
        const double s = std::hypot(sx, sy);
        if (s > 1e-3) {
            nx = sx / s;
            ny = sy / s;
        }
        // Constant elastic elements only: a continuous reconstruction
        // (ux_second filled) has no jump there, and a limit.
        if (b.family == Family::elastic && b.ux_second.empty()) {
            out[0] = 0.5 * (b.ux[j] + b.ux[k]);
            out[1] = 0.5 * (b.uy[j] + b.uy[k]);
            return;
        }
        step = std::fmin(len, e.length[k]);
        // The node itself (the next element's first point), not a point beside it.
        const auto node = at_first ? j : k;
        limit_at(b, e, m, e.x1[node] - kLimitFraction * step * nx, e.y1[node] - kLimitFraction * step * ny, out);
        return;
    }
    limit_at(b, e, m, fx - kLimitFraction * step * nx, fy - kLimitFraction * step * ny, out);
}

}  // namespace bem_field
