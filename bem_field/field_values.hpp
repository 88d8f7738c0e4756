// The field at a set of points: the class of each point and its values,
// `stride` a point, in the order of `quantity_names` (the CSV columns after
// x, y, inside). A point outside the region has NaN values.
#pragma once

#include <string>
#include <vector>

#include "bem_field/inside_test.hpp"
#include "bem_field/solved_boundary.hpp"

namespace bem_field {

inline constexpr int kPotentialQuantities = 3;  // u, qx, qy
inline constexpr int kElasticQuantities = 6;    // ux, uy, sxx, sxy, syy, von_mises
// What engineers read off a stress map, after those six when asked for
// (add_stress_measures): the principal stresses s1 >= s2, the angle of s1
// from the x axis in degrees (-90, 90], the largest in-plane shear
// (s1 - s2) / 2, Tresca's stress (the largest difference of the three
// principal stresses, sigma_z the third) and s_tangent, the normal stress
// along the tangent of the nearest element (the hoop stress at a hole).
inline constexpr int kStressMeasures = 6;

inline int quantity_count(Family f) { return f == Family::elastic ? kElasticQuantities : kPotentialQuantities; }

// The name of quantity i (elastic2d: up to kElasticQuantities +
// kStressMeasures - 1). In plane stress the von Mises column says so.
inline const char* quantity_name(Family f, int i, bool plane_stress = false) {
    static const char* const potential[kPotentialQuantities] = {"u", "qx", "qy"};
    static const char* const elastic[kElasticQuantities + kStressMeasures] = {
        "ux", "uy", "sxx", "sxy", "syy", "von_mises", "s1", "s2", "angle", "max_shear", "tresca", "s_tangent"};
    if (f != Family::elastic) return potential[i];
    if (plane_stress && i == 5) return "von_mises_plane_stress";
    if (plane_stress && i == 10) return "tresca_plane_stress";
    return elastic[i];
}

// The index of a quantity's name in the family, or -1 (the stress
// measures included, by either name of a plane-stress quantity).
inline int quantity_index(Family f, const std::string& name) {
    const int count = f == Family::elastic ? kElasticQuantities + kStressMeasures : kPotentialQuantities;
    for (int i = 0; i < count; ++i) {
        if (name == quantity_name(f, i) || name == quantity_name(f, i, true)) return i;
    }
    return -1;
}

struct FieldValues {
    int stride = 0;
    std::vector<PointKind> kind;
    std::vector<double> values;
    bool plane_stress = false;  // von Mises and Tresca with sigma_z = 0
};

// The von Mises stress with sigma_z = nu (sigma_x + sigma_y): plane strain,
// or plane stress with nu = 0 (sigma_z = 0).
double von_mises(double sxx, double sxy, double syy, double poisson_ratio);

// The Poisson's ratio that gives von_mises its sigma_z.
inline double sigma_z_ratio(const SolvedBoundary& b) { return b.plane_stress ? 0.0 : b.poisson_ratio; }

}  // namespace bem_field
