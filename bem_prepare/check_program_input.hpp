// check_program_input: the prepared problem and its input file's text in,
// a refusal when the program the file is for would refuse it. The file is
// read by the program's own reader and checked by its own geometry check
// and its check of the assembled equations (numbers beyond single
// precision, a shear modulus that vanishes there, a node on a Gauss
// point), so that bem_prepare writes no file that its program refuses.
// The refusal points at the description's line of the piece, the material
// or the interior points the refused record came from.
#pragma once

#include <string>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

cli::Refusal check_program_input(const Description& d, const Layout& layout,
                                 const problem_files::ProblemDescription& problem, const std::string& file);

}  // namespace bem_prepare
