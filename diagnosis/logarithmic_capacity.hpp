// The logarithmic capacity of a boundary, from the factored copy of a
// Dirichlet problem's matrix, which is (sign times) G with the kernel
// ln(1/r): G s = 1 gives the density s of potential 1 on the boundary, of
// total charge M = sum w_j s_j (w_j: the length that unknown j stands for),
// and the unit charge then has the potential 1/M = -ln(capacity). A
// capacity of 1 makes G singular: the degenerate scale.
// Needs condition_estimate (or factor_in_double) to have factored the copy.
#pragma once

#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

double logarithmic_capacity(ConditionWorkspace& cw, const double* weights, double sign);

}  // namespace diagnosis
