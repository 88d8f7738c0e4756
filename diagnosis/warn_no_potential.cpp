/*
 * Prints one warning unconditionally, worded for a named body or for the whole region, and then a
 * second one if the prescribed fluxes fail to balance. Deciding that no potential is prescribed is
 * left to the caller, who must call this only in that case.
 */
#include "diagnosis/warn_no_potential.hpp"

#include <cmath>

#include "cli/messages.hpp"

namespace diagnosis {

void warn_no_potential(const char* program, const char* file, const char* body, double net_flux, double total_flux) {
    if (body == nullptr) {
        cli::print_warning(program, file,
                           "no potential is prescribed anywhere: the solution is fixed only up to a constant, and "
                           "the potentials reported are one arbitrary choice; prescribe the potential somewhere");
    } else {
        cli::print_warning(program, file,
                           "no potential is prescribed on %s: its potentials are fixed only up to a constant, and "
                           "those reported are one arbitrary choice; prescribe the potential somewhere on it",
                           body);
    }
    // With a gross flux of 10 the limit is 0.5: a net flux of 0.3 returns, while 2 is reported as
    // 20 %. When both are 0 the strict comparison fails, so the division by total_flux below is
    // not reached.
    if (!(std::fabs(net_flux) > kNetFluxTolerance * total_flux)) return;
    cli::print_warning(program, file,
                       "the prescribed fluxes add up to %g over the boundary%s%s, not 0: %.3g %% of the gross flux "
                       "%g, more than the %g %% that sampled exact data leave; no potential has these fluxes, so the "
                       "problem has no solution",
                       net_flux, body == nullptr ? "" : " of ", body == nullptr ? "" : body,
                       100.0 * std::fabs(net_flux) / total_flux, total_flux, 100.0 * kNetFluxTolerance);
}

}  // namespace diagnosis
