// The formulas of a description, evaluated with muparser: an expression in
// x, y and the outward normal nx, ny (and the constant pi).
#pragma once

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"

namespace bem_prepare {

// Refuses an expression that does not parse, naming its line and key.
cli::Refusal check_expression(const Expression& e);

// The value at point `at` with outward normal `normal`; refuses a value
// that is not finite, naming the point.
cli::Refusal evaluate_expression(const Expression& e, Point at, Point normal, double& value);

}  // namespace bem_prepare
