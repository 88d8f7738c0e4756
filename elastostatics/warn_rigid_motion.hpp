// Warns when the prescribed displacement components do not stop the rigid
// motions of a bounded body: each prescribed x displacement at a node
// (x, y) constrains the direction (1, 0, -y) of the motions (translation
// x, translation y, rotation), each y displacement (0, 1, x); with fewer
// than 3 independent directions some motion is free and the displacements
// are fixed only up to it. Names the free motion when it is one. Each
// body on its own: node j counts when in_body[j]; body names the body in
// the message, or is null when the region is one. Returns true when a
// motion is free.
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

bool warn_rigid_motion(const ProblemModel& model, const NodeVector& mid_x, const NodeVector& mid_y,
                       const UnknownCodes& code, const bool* in_body, const char* body);

}  // namespace elastostatics
