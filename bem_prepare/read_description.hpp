// read_description: the text of a TOML description in, a Description out,
// or the refusal of the first thing wrong with it (a TOML syntax error, an
// unknown key, a value of the wrong kind, a missing or contradictory key,
// an expression that does not parse), with its line.
#pragma once

#include <string>

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

// `source_name` is the name the messages use; `folder` is where a geometry
// file named in the description is looked for.
cli::Refusal read_description(const std::string& text, const std::string& source_name, const std::string& folder,
                              Description& d);

}  // namespace bem_prepare
