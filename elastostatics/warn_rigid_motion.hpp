// Warns when the prescribed displacement components do not stop the rigid
// motions of a bounded body: each prescribed x displacement at a node
// (x, y) constrains the direction (1, 0, -y) of the motions (translation
// x, translation y, rotation), each y displacement (0, 1, x); with fewer
// than 3 independent directions some motion is free and the displacements
// are fixed only up to it. Names the free motion when it is one.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void warn_rigid_motion(const ProblemModel& model, const NodeVector& mid_x, const NodeVector& mid_y,
                       const UnknownCodes& code);

}  // namespace elastostatics
