// The degenerate scale: a Dirichlet problem (the potential prescribed
// everywhere) on a boundary whose logarithmic capacity is near 1 has a
// nearly singular G, which magnifies every error of the integrals in the
// fluxes, though the solve itself may keep its digits. Within
// kDegenerateBand of 1 the capacity is named as the cause of lost digits
// (warn_digits); where the digits are kept but the column-scaled condition
// estimate reaches kMagnifying, the fluxes still carry that magnified
// error, and warn_degenerate_scale says so.
#pragma once

#include <cstddef>

namespace diagnosis {

inline constexpr double kDegenerateBand = 0.1;
inline constexpr double kMagnifying = 1e3;

// Whether a capacity lies within the band about 1.
bool near_degenerate_scale(double capacity);

// The clause that names the degenerate scale and what to do, into text.
void degenerate_scale_text(double capacity, char* text, std::size_t size);

void warn_degenerate_scale(const char* program, const char* file, double capacity, double condition);

}  // namespace diagnosis
