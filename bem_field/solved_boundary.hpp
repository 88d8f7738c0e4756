// The solved boundary as bem_field evaluates it: every element as a straight
// segment with its boundary values, in double precision, one array a
// quantity (so that the loops over elements run over plain arrays), and the
// program's own interior points with the values its interior stage gave.
//
// Element j (0-based) runs from (x1[j], y1[j]) to (x2[j], y2[j]); its outward
// normal is to the right of that direction. The values per family:
//   constant potential (pot_const, pot_multi): u_first = u_second = u of the
//     node, q_first = q_second = q of the node;
//   linear potential (pot_linear): u and q at the first and at the second end;
//   elastic2d: ux, uy, tx, ty of the node (tractions in the unit of stress).
#pragma once

#include <cstddef>
#include <vector>

#include "problem_files/program.hpp"

namespace bem_field {

using std::size_t;

enum class Family { constant_potential, linear_potential, elastic };

inline Family family_of(problem_files::Program p) {
    if (p == problem_files::Program::pot_linear) return Family::linear_potential;
    if (p == problem_files::Program::elastic2d) return Family::elastic;
    return Family::constant_potential;
}

struct SolvedBoundary {
    problem_files::Program program = problem_files::Program::pot_const;
    Family family = Family::constant_potential;
    int num_elements = 0;
    int num_boundaries = 1;
    std::vector<double> x1, y1, x2, y2;
    std::vector<int> boundary;  // 0-based boundary of each element
    std::vector<double> u_first, u_second, q_first, q_second;
    std::vector<double> ux, uy, tx, ty;
    // Empty, but for a continuous reconstruction (continuous_boundary):
    // elastic2d's values at the elements' second ends, ux..ty at the first.
    std::vector<double> ux_second, uy_second, tx_second, ty_second;
    double shear_modulus = 0.0;
    double poisson_ratio = 0.0;
    // A plate in plane stress, solved as its equivalent plane-strain
    // problem (the input's title ends with [plane stress], or the user said
    // so): the same in-plane stresses, sigma_z = 0 instead of nu (sx + sy).
    bool plane_stress = false;
    // The boundary runs clockwise in all (a negative enclosed area): the
    // region is the outside of the polygon(s).
    bool exterior = false;

    // The input's interior points and the program's results there:
    // u, qx, qy (potential) or ux, uy, sxx, sxy, syy (elastic2d).
    std::vector<double> interior_x, interior_y;
    std::vector<double> interior_values;  // interior_stride values a point
    int interior_stride = 3;
};

// Sets `exterior` from the signed area that the elements enclose.
void mark_exterior(SolvedBoundary& b);

}  // namespace bem_field
