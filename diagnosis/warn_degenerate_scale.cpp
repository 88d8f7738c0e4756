/*
 * Decides whether a capacity is close enough to 1 to matter, words the advice for that case, and
 * prints it with the condition estimate when the estimate is large. The wording is a separate
 * function because warn_digits.cpp puts the same clause into its own message.
 */
#include "diagnosis/warn_degenerate_scale.hpp"

#include <cmath>
#include <cstdio>

#include "cli/messages.hpp"

namespace diagnosis {

// A capacity of 0, passed when the question does not arise, is 1 away from 1 and so falls outside
// the band.
bool near_degenerate_scale(double capacity) { return std::fabs(capacity - 1.0) <= kDegenerateBand; }

void degenerate_scale_text(double capacity, char* text, std::size_t size) {
    std::snprintf(text, size,
                  "the boundary's logarithmic capacity is %.3f, close to 1, where G is singular for a problem with "
                  "the potential prescribed everywhere (the degenerate scale): scale the coordinates (by 2, say; the "
                  "fluxes then come out halved)",
                  capacity);
}

void warn_degenerate_scale(const char* program, const char* file, double capacity, double condition) {
    // Negating the comparison makes a NaN estimate return without a warning.
    if (!near_degenerate_scale(capacity) || !(condition >= kMagnifying)) return;
    char hint[320];
    degenerate_scale_text(capacity, hint, sizeof hint);
    cli::print_warning(program, file,
                       "the fluxes magnify every error of the integrals about %.1e-fold (the condition estimate of "
                       "G with each column scaled); %s",
                       condition, hint);
}

}  // namespace diagnosis
