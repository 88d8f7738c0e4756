/*
 * Reports a solution whose measured digits are too few, together with one probable cause. The
 * entry function filters on the measurement and words the digits left; the helper then picks the
 * cause and its remedy from the numbers in DigitsCauses. The cause is appended directly after the
 * last number of the message, so each cause text begins with its own "; ".
 */
#include "diagnosis/warn_digits.hpp"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "cli/messages.hpp"
#include "diagnosis/warn_degenerate_scale.hpp"

namespace diagnosis {
namespace {

// "the elimination ... : what to do", or "" when no cause is clear.
void describe_cause(const DigitsCauses& c, char* text, std::size_t length) {
    // The order of the branches is the priority. Facts about the problem itself, marked by a value
    // above 0, come before the numerical symptoms, so a capacity near 1 is named even when the
    // condition estimate is large as well.
    if (c.capacity > 0.0) {
        text[0] = ';';
        text[1] = ' ';
        // The clause is written after the two characters of the separator, so the size passed on
        // shrinks by 2; length must therefore be greater than 2, or the unsigned subtraction would
        // wrap.
        degenerate_scale_text(c.capacity, text + 2, length - 2);
    } else if (c.incompressible_gap > 0.0) {
        std::snprintf(text, length,
                      "; Poisson's ratio so near 0.5 (1 - 2 nu = %.2g) leaves the mean stress of a body held all "
                      "round nearly undetermined: prescribe a traction on part of the boundary",
                      c.incompressible_gap);
    } else if (c.growth >= kLargeGrowth && c.growth >= c.condition) {
        char order[160];
        if (c.boundaries <= 1) {
            std::snprintf(order, sizeof order, "start the boundary at another point");
        } else {
            std::snprintf(order, sizeof order,
                          "list the boundaries in another order (those where %s is prescribed first, say) or start "
                          "one at another point",
                          c.prescribed);
        }
        std::snprintf(text, length,
                      "; the elimination, which exchanges rows only when a pivot is tiny, grew the entries %.0f-fold, "
                      "although the condition estimate of the column-scaled matrix is only %.2g: %s, so that the "
                      "elimination meets larger pivots",
                      c.growth, c.condition, order);
    } else if (c.condition >= kLargeCondition) {
        std::snprintf(text, length,
                      "; the equations are ill-conditioned (condition estimate %.1e of the column-scaled matrix): "
                      "check that the conditions fix the solution, and look for points that nearly coincide",
                      c.condition);
    } else {
        std::snprintf(text, length,
                      "; neither the elimination (growth %.3g) nor the conditioning (estimate %.2g of the "
                      "column-scaled matrix) explains it: look for points that nearly coincide or elements that "
                      "nearly touch",
                      c.growth, c.condition);
    }
}

}  // namespace

void warn_digits(const char* program, const char* file, const MeasuredDigits& m, const char* worst_unknown,
                 const DigitsCauses& causes) {
    // Nothing is said without a measurement, and a NaN digit count returns as well.
    if (!m.measured || !(m.digits < kFewDigits)) return;
    // Whole digits: "about 1" is what fewer than 2 leaves.
    const double whole = std::floor(m.digits);
    char left[32];
    if (whole < 1.0) {
        std::snprintf(left, sizeof left, "no correct digits");
    } else {
        // Digits of 2.4 give "about 2 correct digits", 1.7 gives "about 1 correct digit", and 0.8
        // has already been taken by the branch above.
        std::snprintf(left, sizeof left, "about %.0f correct digit%s", whole, whole == 1.0 ? "" : "s");
    }
    char cause[512];
    describe_cause(causes, cause, sizeof cause);
    cli::print_warning(program, file,
                       "single precision leaves %s in the solution of the equations (measured against them solved "
                       "in double precision): %s is %.5g, where the double-precision solution has %.5g%s",
                       left, worst_unknown, m.single_value, m.double_value, cause);
}

}  // namespace diagnosis
