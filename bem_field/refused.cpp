/*
 * Prints a refusal under bem_field's name and tells the caller whether to stop; an accepted result
 * prints nothing.
 */
#include "bem_field/open_input.hpp"
#include "bem_field/stage_outcome.hpp"
#include "cli/messages.hpp"

namespace bem_field {

bool refused(const cli::Refusal& refusal, const std::string& input_name) {
    if (!refusal.refused) return false;
    cli::print_refusal(kProgram, input_name.c_str(), refusal);
    return true;
}

}  // namespace bem_field
