// assign_conditions: the oriented boundaries in, the problem file's
// boundaries and conditions out. Each element takes the condition of its
// piece, evaluated with the element's outward normal: at its mid-point for
// the constant-element programs, at each of its two ends for pot_linear (so
// a corner gets the values of the pieces on either side), and for elastic2d
// in x and in y, or as t = sigma . n from a stress state. Refuses a value
// that is not finite, naming the point.
#pragma once

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

cli::Refusal assign_conditions(const Description& d, const Layout& layout, problem_files::ProblemDescription& out);

}  // namespace bem_prepare
