// derive_values: a Report in, the quantities both pictures draw out: element
// directions and normals, the kind of condition at each node, the von Mises
// stress, displacements carried to the element ends, ranges of data.
#pragma once

#include <string>
#include <vector>

#include "bem_plot/report_model.hpp"

namespace bem_plot {

struct Range {
    double min = 0.0;
    double max = 0.0;
};

// Smallest and largest value; {0, 0} for none.
Range range_of(const std::vector<double>& values);

Point element_start(const Report& r, size_t element);
Point element_end(const Report& r, size_t element);

// Unit normal to the right of the element's direction: the outward normal of
// a region listed with the region on its left.
Point element_normal(const Report& r, size_t element);

// The element that ends at point `point` (0-based); the element that starts
// there is `point` itself.
size_t element_ending_at(const Report& r, size_t point);

// What is prescribed at node `node` (0-based): "potential", "flux" or, for
// pot_linear where the two element ends at a node may differ, "mixed";
// for elastic2d "displacement", "traction", "displacement-x traction-y" or
// "traction-x displacement-y".
std::string node_kind(const Report& r, size_t node);

// Whether each boundary value of the chart was prescribed (true) or solved.
// Columns: potential programs u, q (pot_linear u, prenodal q, postnodal q);
// elastic2d ux, uy, tx, ty.
std::vector<bool> prescribed_at(const Report& r, size_t node);

// Plane strain: sigma_z = nu (sigma_x + sigma_y); plane stress: nu = 0 gives sigma_z = 0.
double von_mises(const InteriorResult& p, double poisson_ratio);

// The ratio that gives a report's von Mises stress its sigma_z.
inline double sigma_z_ratio(const Report& r) { return r.plane_stress ? 0.0 : r.poisson_ratio; }

// The value each interior point is coloured by: u, or the von Mises stress.
std::vector<double> interior_colour_values(const Report& r);

// elastic2d: displacement at extreme point `point`, the mean of the two
// nodes (element mid-points) beside it.
Point end_displacement(const Report& r, size_t point);

}  // namespace bem_plot
