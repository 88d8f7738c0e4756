// Warns when the condition estimate of the solved system leaves single
// precision (about 7.2 decimal digits) few or no correct digits, with the
// estimate in the message. For a Dirichlet problem whose boundary has a
// logarithmic capacity near 1 (capacity > 0; pass 0 otherwise) the warning
// names that degenerate scale as the likely cause and suggests scaling.
#pragma once

namespace diagnosis {

// Fewer correct digits than this are "few".
inline constexpr double kFewDigits = 2.0;
inline constexpr double kSingleDigits = 7.22;  // 24 bits

void warn_condition(const char* program, const char* file, double condition, double capacity);

}  // namespace diagnosis
