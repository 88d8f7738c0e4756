// The field at any number of points: each point classified (inside_test),
// then, in the region, the boundary integral representation summed over
// every element with the accurate integrals (closed form for the potential
// programs, adaptive quadrature for elastic2d); on the boundary, the
// limit of the values inside (boundary_limit); outside, NaN.
//
// The points are shared out among `threads` worker threads (0: one per
// hardware thread) in chunks taken in turn, since a point near the boundary
// costs more than a far one. The loop over the elements allocates nothing.
//
// In:  the solved boundary; the points. Out: the classes and the values.
#pragma once

#include <vector>

#include "bem_field/element_table.hpp"
#include "bem_field/field_values.hpp"
#include "exact_kernels/elastic_integrals.hpp"

namespace bem_field {

FieldValues evaluate_field(const SolvedBoundary& boundary, const std::vector<double>& x, const std::vector<double>& y,
                           int threads);

// One point in the region (neither outside nor on the boundary):
// out[0 .. quantity_count - 1].
void evaluate_point(const SolvedBoundary& boundary, const ElementTable& elements,
                    const exact_kernels::ElasticConstants& material, double px, double py, double* out);

}  // namespace bem_field
