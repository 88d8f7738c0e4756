// Warns that a bounded region with no potential prescribed anywhere has a
// solution fixed only up to a constant, and, when the prescribed fluxes do
// not add up to nearly zero over the boundary (net_flux against the sum of
// their magnitudes, total_flux), that it has none at all.
#pragma once

namespace diagnosis {

// |net| up to this fraction of the total counts as zero: the data carry a
// few digits, and the rule integrates them exactly.
inline constexpr double kNetFluxTolerance = 1e-3;

void warn_no_potential(const char* program, const char* file, double net_flux, double total_flux);

}  // namespace diagnosis
