// The potential and its gradient at one point of the region: the boundary
// integral representation
//     u(P) = 1/(2 pi) sum over elements of (q G - u H),
// and its derivatives, with the closed-form integrals of every element
// (exact_kernels/laplace_integrals.hpp), for constant and for linear elements.
//
// This file alone is compiled with -O3 -ffast-math, so that GCC vectorises
// the loop over the elements, logarithms and arc tangents included
// (glibc's vector math library): the sums may be reassociated, which moves
// the result by a few units of the last place of a double, far below the
// single precision of the boundary values. No NaN or infinity reaches it.
//
// In:  the solved boundary and its element table; P. Out: out[0..2] = u, qx, qy.
#pragma once

#include "bem_field/element_table.hpp"

namespace bem_field {

void potential_constant_point(const SolvedBoundary& b, const ElementTable& e, double px, double py, double* out);
void potential_linear_point(const SolvedBoundary& b, const ElementTable& e, double px, double py, double* out);

}  // namespace bem_field
