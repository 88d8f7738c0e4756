// Warns that a body with no potential prescribed anywhere on its boundary
// has a solution fixed only up to a constant, and, when the prescribed
// fluxes do not add up to nearly zero over that boundary (net_flux against
// the sum of their magnitudes, the gross flux total_flux), that it has
// none at all. body names the body, or is null when the region is one.
#pragma once

namespace diagnosis {

// |net| up to this fraction of the gross flux counts as zero. Exact data
// sampled at the nodes do not add up to 0 on a polygon: on the chords of
// the two circles of an annulus (24 and 16 elements) they leave 0.36 % of
// the gross flux, on 12 and 6 elements 3.7 %; a wrong sign or a forgotten
// source leaves tens of per cent.
inline constexpr double kNetFluxTolerance = 0.05;

void warn_no_potential(const char* program, const char* file, const char* body, double net_flux, double total_flux);

}  // namespace diagnosis
