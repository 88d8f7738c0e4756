// The formulas of a description, evaluated with muparser: an expression in
// x, y and the outward normal nx, ny, the constant pi and the names of
// [parameters].
#pragma once

#include <string>

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

// Refuses an expression that does not parse, naming its line and key.
cli::Refusal check_expression(const Expression& e, const Parameters& parameters);

// The value at point `at` with outward normal `normal`; refuses a value
// that is not finite, naming the point.
cli::Refusal evaluate_expression(const Expression& e, const Parameters& parameters, Point at, Point normal,
                                 double& value);

// A number written as a formula in pi and the parameters (no x, y, nx, ny):
// false, with muparser's reason in `error`, when it does not parse.
bool evaluate_constant(const std::string& text, const Parameters& parameters, double& value, std::string& error);

// A text for a message, at most `most` bytes: shortened in its middle when
// longer, so that its start, its end and what follows it in the message
// survive.
std::string shortened(const std::string& text, std::size_t most);

}  // namespace bem_prepare
