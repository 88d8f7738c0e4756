#include "bem_field/inside_test.hpp"

#include <cmath>
#include <numbers>

namespace bem_field {

PointClass inside_test(const ElementTable& e, bool exterior, double px, double py) {
    PointClass c;
    double angle = 0.0;
    double nearest_ratio = INFINITY;
    for (int j = 0; j < e.count; ++j) {
        const auto k = static_cast<size_t>(j);
        const double dx = px - e.x1[k];
        const double dy = py - e.y1[k];
        const double len = e.length[k];
        const double xi = dx * e.tx[k] + dy * e.ty[k];
        const double eta = dx * e.nx[k] + dy * e.ny[k];
        angle += std::atan2(eta * len, eta * eta - xi * (len - xi));
        const double foot = std::fmin(std::fmax(xi, 0.0), len);
        const double ratio = std::hypot(xi - foot, eta) / len;
        if (ratio < nearest_ratio) {
            nearest_ratio = ratio;
            c.element = j;
            c.position = foot / len;
        }
    }
    if (nearest_ratio < kOnBoundaryFraction) {
        c.kind = PointKind::on_boundary;
        return c;
    }
    const double winding = -angle / (2.0 * std::numbers::pi);
    const double expected = exterior ? 0.0 : 1.0;
    c.kind = std::fabs(winding - expected) < 0.5 ? PointKind::inside : PointKind::outside;
    c.element = -1;
    c.position = 0.0;
    return c;
}

}  // namespace bem_field
