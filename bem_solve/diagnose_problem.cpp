#include "bem_solve/diagnose_problem.hpp"

#include <cmath>

#include "diagnosis/warn_no_potential.hpp"

namespace bem_solve {

void diagnose_problem(const char* program, const char* file, const Problem& p, const Elements& e) {
    const Family family = family_of(p.program);
    if (family == Family::elastic) return;
    for (int code : p.code) {
        if (code <= 0) return;  // a potential is prescribed somewhere
    }
    // The net and the gross flux over the boundary: constant elements hold
    // their node's flux, linear ones vary between their ends.
    double net = 0.0, gross = 0.0;
    for (size_t j = 0; j < static_cast<size_t>(e.count); ++j) {
        const double q =
            family == Family::constant_potential ? p.value[j] : 0.5 * (p.value[2 * j] + p.value[2 * j + 1]);
        net += q * e.length[j];
        gross += std::fabs(q) * e.length[j];
    }
    diagnosis::warn_no_potential(program, file, nullptr, net, gross);
}

}  // namespace bem_solve
