// The boundary system H u = G t with the unknowns moved to the left.
//
// In:  model; point_x, point_y 1..N; code, bc_value 1..2N.
// Out: point_x, point_y [N + 1]: a copy of point 1.
//      mid_x, mid_y 1..N: the nodes (each boundary closed on its first point).
//      matrix_g 1..2N: the system matrix; column i is G's column times the
//        shear modulus where code[i] <= 0, and -H's column where code[i] > 0.
//      matrix_h 1..2N: H's column where code[i] <= 0, -G's column where > 0.
//      rhs 1..2N: matrix_h times bc_value.
//      The unknown in place i is the traction over the shear modulus where
//      the displacement is prescribed, the displacement otherwise.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void assemble_system(const ProblemModel& model, PointVector& point_x, PointVector& point_y, NodeVector& mid_x,
                     NodeVector& mid_y, SystemMatrix& matrix_g, SystemMatrix& matrix_h, const UnknownVector& bc_value,
                     UnknownVector& rhs, const UnknownCodes& code);

}  // namespace elastostatics
