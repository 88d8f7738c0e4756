// What bem_field says when a program's reading stops the run: the refusal,
// in the program's words under bem_field's name.
#pragma once

#include <string>

#include "cli/refusal.hpp"

namespace bem_field {

// Prints the refusal; true when it was one.
bool refused(const cli::Refusal& refusal, const std::string& input_name);

}  // namespace bem_field
