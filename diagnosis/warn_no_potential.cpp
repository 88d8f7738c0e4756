#include "diagnosis/warn_no_potential.hpp"

#include <cmath>

#include "cli/messages.hpp"

namespace diagnosis {

void warn_no_potential(const char* program, const char* file, double net_flux, double total_flux) {
    cli::print_warning(program, file,
                       "no potential is prescribed anywhere: the solution is fixed only up to a constant, and the "
                       "potentials reported are one arbitrary choice; prescribe the potential somewhere");
    if (std::fabs(net_flux) > kNetFluxTolerance * total_flux) {
        cli::print_warning(program, file,
                           "the prescribed fluxes add up to %g over the boundary, not 0: no potential has these "
                           "fluxes, so the problem has no solution",
                           net_flux);
    }
}

}  // namespace diagnosis
