#include "elastostatics/check_results.hpp"

#include <cmath>

namespace elastostatics {
namespace {

cli::Refusal not_finite(const char* what, const char* where, int index) {
    return cli::refuse(0, "the results leave single precision: %s at %s %d is not finite", what, where, index);
}

}  // namespace

cli::Refusal check_results(const ProblemModel& model, const UnknownVector& bc_value, const UnknownVector& rhs,
                           const InteriorStresses& int_stress, const InteriorDisplacements& int_disp) {
    for (int i = 1; i <= model.num_elements; ++i) {
        if (!std::isfinite(bc_value[2 * i - 1])) return not_finite("the x displacement", "node", i);
        if (!std::isfinite(bc_value[2 * i])) return not_finite("the y displacement", "node", i);
        if (!std::isfinite(rhs[2 * i - 1])) return not_finite("the x traction", "node", i);
        if (!std::isfinite(rhs[2 * i])) return not_finite("the y traction", "node", i);
    }
    for (int i = 1; i <= model.num_interior; ++i) {
        if (!std::isfinite(int_disp[2 * i - 1])) return not_finite("the x displacement", "interior point", i);
        if (!std::isfinite(int_disp[2 * i])) return not_finite("the y displacement", "interior point", i);
    }
    for (int i = 1; i <= model.num_interior; ++i) {
        if (!std::isfinite(int_stress[3 * i - 2])) return not_finite("sigma x", "interior point", i);
        if (!std::isfinite(int_stress[3 * i - 1])) return not_finite("tau xy", "interior point", i);
        if (!std::isfinite(int_stress[3 * i])) return not_finite("sigma y", "interior point", i);
    }
    return cli::accepted();
}

}  // namespace elastostatics
