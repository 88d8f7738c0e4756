/*
 * Derives further stress measures from the in-plane stresses at each point and appends them to
 * that point's row. add_stress_measures copies the old rows into a wider array, has
 * principal_measures fill the first five new columns, and sets the sixth, the stress along the
 * nearest element, itself. Values and stride are then replaced together, since either alone would
 * misplace every row.
 */
#include "bem_field/stress_measures.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/distance_to_segment.hpp"

namespace bem_field {

void principal_measures(double sxx, double sxy, double syy, double szz, double* out) {
    const double centre = 0.5 * (sxx + syy);
    const double radius = std::hypot(0.5 * (sxx - syy), sxy);
    const double s1 = centre + radius, s2 = centre - radius;
    out[0] = s1;
    out[1] = s2;
    double angle = 0.5 * std::atan2(2.0 * sxy, sxx - syy) * 180.0 / std::numbers::pi;
    // Half of atan2 can be -90 when sxy is -0 and sxx < syy; that is the same direction as 90, so
    // the angle stays in (-90, 90].
    if (angle <= -90.0) angle += 180.0;
    out[2] = angle + 0.0;  // no -0
    out[3] = radius;
    out[4] = std::max({s1, s2, szz}) - std::min({s1, s2, szz});
}

void add_stress_measures(const SolvedBoundary& b, const std::vector<double>& x, const std::vector<double>& y,
                         FieldValues& f) {
    const auto old_stride = static_cast<std::size_t>(f.stride);
    const std::size_t stride = std::size_t{kElasticQuantities} + std::size_t{kStressMeasures};
    const std::size_t count = f.kind.size();
    std::vector<double> wide(count * stride, NAN);
    const double nu = sigma_z_ratio(b);
    for (std::size_t p = 0; p < count; ++p) {
        const double* in = f.values.data() + p * old_stride;
        double* out = wide.data() + p * stride;
        std::copy(in, in + old_stride, out);
        // The new columns keep the NaN they were filled with.
        if (f.kind[p] == PointKind::outside) continue;
        const double sxx = in[2], sxy = in[3], syy = in[4];
        principal_measures(sxx, sxy, syy, nu * (sxx + syy), out + kElasticQuantities);
        double nearest = INFINITY;
        std::size_t k = 0;
        for (std::size_t j = 0; j < b.x1.size(); ++j) {
            const double d = geometry::distance_to_segment({x[p], y[p]}, {b.x1[j], b.y1[j]}, {b.x2[j], b.y2[j]});
            // On a tie, as at a shared end, the lower-numbered element wins.
            if (d < nearest) nearest = d, k = j;
        }
        const double length = std::hypot(b.x2[k] - b.x1[k], b.y2[k] - b.y1[k]);
        const double tx = (b.x2[k] - b.x1[k]) / length, ty = (b.y2[k] - b.y1[k]) / length;
        // Quadratic in the tangent, so the element's direction of travel doesn't matter: (1, 0)
        // and (-1, 0) both give sxx.
        out[kElasticQuantities + 5] = sxx * tx * tx + 2.0 * sxy * tx * ty + syy * ty * ty;
    }
    f.values.swap(wide);
    f.stride = static_cast<int>(stride);
}

}  // namespace bem_field
