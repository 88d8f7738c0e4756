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

inline int quantity_count(Family f) { return f == Family::elastic ? kElasticQuantities : kPotentialQuantities; }

inline const char* quantity_name(Family f, int i) {
    static const char* const potential[kPotentialQuantities] = {"u", "qx", "qy"};
    static const char* const elastic[kElasticQuantities] = {"ux", "uy", "sxx", "sxy", "syy", "von_mises"};
    return f == Family::elastic ? elastic[i] : potential[i];
}

// The index of a quantity's name in the family, or -1.
inline int quantity_index(Family f, const std::string& name) {
    for (int i = 0; i < quantity_count(f); ++i) {
        if (name == quantity_name(f, i)) return i;
    }
    return -1;
}

struct FieldValues {
    int stride = 0;
    std::vector<PointKind> kind;
    std::vector<double> values;
};

// The von Mises stress in plane strain, sigma_z = nu (sigma_x + sigma_y).
double von_mises(double sxx, double sxy, double syy, double poisson_ratio);

}  // namespace bem_field
