// LU factors, with partial pivoting, of the copy in the condition
// workspace: L unit lower and U upper triangular in lu, the interchanges in
// pivot. Sets and returns cw.factored: false at a zero pivot or when a value
// is not finite.
#pragma once

#include "diagnosis/condition_workspace.hpp"

namespace diagnosis {

bool factor_in_double(ConditionWorkspace& cw);

}  // namespace diagnosis
