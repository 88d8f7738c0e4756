/*
 * Ends the line on stdout for the numbered text only.
 */
#include <cstdio>

#include "bem_field/stage_outcome.hpp"

namespace bem_field {

void end_singular_message(bem::SingularText text) {
    if (text == bem::SingularText::numbered) std::fputc('\n', stdout);
}

}  // namespace bem_field
