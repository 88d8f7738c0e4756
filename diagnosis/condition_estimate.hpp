// The 1-norm condition number of the matrix copied into the condition
// workspace, estimated as ||A||_1 times Hager's estimate of ||A^-1||_1
// (with Higham's refinements: at most five steps, and the alternating test
// vector as a lower bound). Factors the copy first. Infinite when the copy
// is singular or not finite. Estimates never exceed the true value.
#pragma once

#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

double condition_estimate(ConditionWorkspace& cw);

}  // namespace diagnosis
