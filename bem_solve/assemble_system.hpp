// assemble_system: the problem and its elements in, the collocation system
// out, every element integral accurate (closed forms for the Laplace kernels,
// adaptive quadrature for the Kelvin kernels), rows assembled on all cores.
// The unknowns and the equations are the program's own:
//   constant potential: row i the equation of node i; unknown j is q_j where
//     the potential is prescribed (code <= 0), u_j where the flux is;
//   linear potential: row i the equation of node i; the unknown of node i is
//     chosen from the codes of its two element ends as pot_linear does
//     (u_i, or one of its fluxes);
//   elastic: rows 2j, 2j+1 the equations of node j in x and y; the unknown
//     is t/G where the displacement is prescribed, u where the traction is.
// sort_solution turns the solution into the boundary values.
//
// In:  problem, elements (elements_of), threads (0: all), progress.
// Out: system, sized and filled.
#pragma once

#include "bem_solve/dense_system.hpp"
#include "bem_solve/elements.hpp"
#include "bem_solve/problem.hpp"
#include "bem_solve/progress.hpp"

namespace bem_solve {

void assemble_system(const Problem& problem, const Elements& elements, int threads, DenseSystem& system);

// One coefficient of a constant-potential system: row i, column j of A (a)
// and of the matrix that multiplies the prescribed values (known).
void constant_coefficients(const Problem& problem, const Elements& elements, int i, int j, double& a, double& known);

}  // namespace bem_solve
