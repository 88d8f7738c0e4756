/*
 * Walks the final results in a fixed order and turns the first infinity or nan into a refusal. It
 * relies on evaluate_interior having sorted bc_value and rhs; before that their slots mix
 * displacements with tractions and the names given here would be wrong.
 */
#include "elastostatics/check_results.hpp"

#include <cmath>

#include "common/non_finite_result.hpp"

namespace elastostatics {

cli::Refusal check_results(const ProblemModel& model, const UnknownVector& bc_value, const UnknownVector& rhs,
                           const InteriorStresses& int_stress, const InteriorDisplacements& int_disp) {
    for (int i = 1; i <= model.num_elements; ++i) {
        if (!std::isfinite(bc_value[2 * i - 1])) return bem::non_finite_result("the x displacement", "node", i);
        if (!std::isfinite(bc_value[2 * i])) return bem::non_finite_result("the y displacement", "node", i);
        if (!std::isfinite(rhs[2 * i - 1])) return bem::non_finite_result("the x traction", "node", i);
        if (!std::isfinite(rhs[2 * i])) return bem::non_finite_result("the y traction", "node", i);
    }
    for (int i = 1; i <= model.num_interior; ++i) {
        if (!std::isfinite(int_disp[2 * i - 1]))
            return bem::non_finite_result("the x displacement", "interior point", i);
        if (!std::isfinite(int_disp[2 * i])) return bem::non_finite_result("the y displacement", "interior point", i);
    }
    // A separate loop keeps all displacements ahead of all stresses: a bad stress at point 1 and a
    // bad displacement at point 2 are reported as the displacement at point 2.
    for (int i = 1; i <= model.num_interior; ++i) {
        // Three slots per point: point 2 has 4, 5 and 6.
        if (!std::isfinite(int_stress[3 * i - 2])) return bem::non_finite_result("sigma x", "interior point", i);
        if (!std::isfinite(int_stress[3 * i - 1])) return bem::non_finite_result("tau xy", "interior point", i);
        if (!std::isfinite(int_stress[3 * i])) return bem::non_finite_result("sigma y", "interior point", i);
    }
    return cli::accepted();
}

}  // namespace elastostatics
