// Solves A v = b (transposed: A^T v = b) in place with the factors in the
// condition workspace; v overwrites b (slots 1..n).
#pragma once

#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

void solve_factored(const ConditionWorkspace& cw, double* b, bool transposed);

}  // namespace diagnosis
