// The contribution of one straight constant element of elastic2d to the
// displacement and the stress at a point P, by Gauss-Legendre quadrature on
// an adaptive subdivision of the element: a piece is bisected until it is
// no longer than a third of its distance from P, then integrated with eight
// points. Far from P the element is one piece; close to it the pieces
// shrink geometrically towards the foot of P (about 6 log2(L/d) pieces).
// Against the same kernels integrated in long double, the stress is within
// 1e-12 of the load at 1e-4 element lengths and 6e-10 at 1e-6 for an
// element of length 1 along (0.8, 0.6); for a bore element of the thick
// tube example (length 0.39) 2e-9 at 1e-4, 2.5e-8 at 1e-5 and 1.6e-6 at
// 2e-6 of the pressure, and finer pieces do not change it: rounding of the
// near-singular (1/r^2) contributions, of size 1/d, that cancel to leave a
// stress of order 1. The displacement is within 1e-14. The kernels are those of elastic2d's
// element_integrals and stress_integrals (plane strain, Kelvin solution),
// in double precision.
//
// In:  P; the element's first end, unit tangent, length; its node values
//      ux, uy (displacement) and tx, ty (traction); the material constants.
// Out: out[0..4] += ux, uy, sxx, sxy, syy contributions.
// Nothing is allocated: the subdivision runs on a fixed stack.
#pragma once

namespace exact_kernels {

struct ElasticConstants {
    double nu;
    double mu;
    double k;       // 4 pi (1 - nu)
    double c_disp;  // 1 / (2 k mu), the factor of the displacement kernel
    double c1;      // 1 - 4 nu
    double c2;      // 1 - 2 nu
    double c34;     // 3 - 4 nu
};

ElasticConstants elastic_constants(double shear_modulus, double poisson_ratio);

void elastic_element_field(double px, double py, double x1, double y1, double tx, double ty, double len, double ux,
                           double uy, double trx, double try_, const ElasticConstants& m, double out[5]);

// The same for values linear along the element: first and second are
// ux, uy, tx, ty at its two ends.
void elastic_element_field_linear(double px, double py, double x1, double y1, double tx, double ty, double len,
                                  const double first[4], const double second[4], const ElasticConstants& m,
                                  double out[5]);

}  // namespace exact_kernels
