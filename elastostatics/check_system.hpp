// The equations, before they are solved, must hold only finite numbers.
// Numbers that are each finite can have products that are not (points near
// 3.4e38, prescribed values of 3e38); the solve would spread such a number
// to every unknown and the report would print nan. The input is refused
// then, naming the first coefficient (row by row) or, when all are finite,
// the first right-hand side that is not finite.
#pragma once

#include "cli/refusal.hpp"
#include "elastostatics/problem_model.hpp"

namespace elastostatics {

cli::Refusal check_system(const ProblemModel& model, const SystemMatrix& matrix_g, const UnknownVector& rhs);

}  // namespace elastostatics
