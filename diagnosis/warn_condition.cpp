/*
 * Turns a condition estimate into a count of decimal digits that single precision can keep, and
 * prints one of two warnings when too few remain. The number of digits and the estimate are
 * formatted into local buffers first, and the capacity then decides whether the longer message is
 * used.
 */
#include "diagnosis/warn_condition.hpp"

#include <cmath>
#include <cstdio>

#include "cli/messages.hpp"

namespace diagnosis {

void warn_condition(const char* program, const char* file, double condition, double capacity) {
    // Each power of ten in the estimate costs one digit: 1e6 leaves 7.22 - 6 = 1.22, reported as
    // 1, and 1e7 leaves 0.22, reported as none. An infinite estimate gives minus infinity and also
    // ends as none.
    const double digits = kSingleDigits - std::log10(condition);
    // Written as a negation so that a NaN estimate returns here too.
    if (!(digits < kFewDigits)) return;
    // Whole digits only: "about 1" is what "fewer than 2" leaves.
    const double whole = std::floor(digits);
    char left[64];
    if (whole < 1.0) {
        std::snprintf(left, sizeof left, "no correct digits");
    } else {
        std::snprintf(left, sizeof left, "about %.0f correct digit", whole);
    }
    char estimate[32];
    if (std::isfinite(condition)) {
        std::snprintf(estimate, sizeof estimate, "%.1e", condition);
    } else {
        std::snprintf(estimate, sizeof estimate, "infinite");
    }
    // Within a few per cent of 1 the capacity is what makes G nearly singular.
    if (capacity > 0.9 && capacity < 1.1) {
        cli::print_warning(program, file,
                           "the system of equations is ill-conditioned (condition estimate %s): single precision "
                           "leaves %s in the solution; the boundary's logarithmic capacity is %.3f, close to 1, "
                           "where G is singular for a problem with the potential prescribed everywhere (the "
                           "degenerate scale): scale the coordinates (by 2, say; the fluxes then come out halved)",
                           estimate, left, capacity);
        return;
    }
    cli::print_warning(program, file,
                       "the system of equations is ill-conditioned (condition estimate %s): single precision leaves "
                       "%s in the solution",
                       estimate, left);
}

}  // namespace diagnosis
