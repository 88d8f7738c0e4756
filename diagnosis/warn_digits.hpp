// Warns when the measured digits of the solution are fewer than
// kFewDigits: how many remain, the worst unknown with the programs' value
// and the double-precision one, the cause when it is clear, and what to
// do. The digits come from the measurement; the causes are told apart by
// the growth of the elimination, the condition estimate of the
// column-scaled matrix and what the family knows of the problem.
#pragma once

#include "diagnosis/measure_digits.hpp"

namespace diagnosis {

// Fewer correct digits than this are "few": a report prints 4 or 5.
inline constexpr double kFewDigits = 3.0;
// Growth of the elimination from this on is a cause worth naming.
inline constexpr double kLargeGrowth = 100.0;
// A column-scaled condition estimate from this on is a cause of its own.
inline constexpr double kLargeCondition = 1e4;

struct DigitsCauses {
    double growth;     // of the elimination (elimination_growth)
    double condition;  // estimate of the column-scaled matrix (condition_estimate)
    // A Dirichlet problem's boundary capacity when it lies near 1
    // (near_degenerate_scale), 0 otherwise.
    double capacity;
    // 1 - 2 nu of a body held all round and nearly incompressible
    // (nearly_incompressible), 0 otherwise.
    double incompressible_gap;
    // What is prescribed where the unknowns are of the second kind: "the
    // potential", "the displacement" (for the remedy to elimination growth).
    const char* prescribed;
    int boundaries;  // how many: with one, the remedy is to start it elsewhere
};

// worst_unknown names the unknown m.worst: "the flux at node 7".
void warn_digits(const char* program, const char* file, const MeasuredDigits& m, const char* worst_unknown,
                 const DigitsCauses& causes);

}  // namespace diagnosis
