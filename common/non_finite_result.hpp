// The refusal of a result that left single precision, worded alike in
// every program: "the results leave single precision: WHAT at WHERE INDEX
// is not finite".
#pragma once

#include "cli/refusal.hpp"

namespace bem {

inline cli::Refusal non_finite_result(const char* what, const char* where, int index) {
    return cli::refuse(0, "the results leave single precision: %s at %s %d is not finite", what, where, index);
}

}  // namespace bem
