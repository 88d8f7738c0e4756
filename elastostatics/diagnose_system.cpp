/*
 * Sorts the unknowns into displacements and tractions, gathers the size of the prescribed data of
 * each kind, and has the digits of the solution measured against them. Only when few digits remain
 * does it collect the remaining causes and warn. bc_value must still hold the prescribed values,
 * so this has to run before evaluate_interior exchanges them.
 */
#include "elastostatics/diagnose_system.hpp"

#include <cmath>
#include <cstdio>

#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/elimination_growth.hpp"
#include "diagnosis/measure_digits.hpp"
#include "diagnosis/warn_digits.hpp"
#include "elastostatics/diagnose_problem.hpp"

namespace elastostatics {

void diagnose_system(const ProblemModel& model, const PointVector& point_x, const PointVector& point_y,
                     const UnknownCodes& code, const UnknownVector& bc_value, const SystemMatrix& factors,
                     const UnknownVector& solution, bool undetermined, diagnosis::ConditionWorkspace& cw) {
    if (undetermined) return;
    diagnosis::DigitsCauses causes{};
    causes.boundaries = model.num_boundaries;
    causes.prescribed = "the displacement";
    causes.condition = diagnosis::condition_estimate(cw);
    const int unknowns = 2 * model.num_elements;
    // Unknown 2j - 1 + d: the displacement of node j in direction d where
    // the traction is prescribed, else the traction.
    unsigned char kind[diagnosis::kMaxSystemOrder + 1];
    diagnosis::KindScales scales{};
    // Extent over shear modulus has the units of a displacement per traction, which relates the
    // scales of the two kinds.
    scales.ratio = diagnosis::points_extent(point_x.slot, point_y.slot, model.num_elements) /
                   static_cast<double>(model.material.shear_modulus);
    bool traction_somewhere = false;
    for (int i = 1; i <= unknowns; ++i) {
        kind[i] = code[i] > 0 ? 0 : 1;
        traction_somewhere = traction_somewhere || code[i] > 0;
        // What is prescribed is the opposite kind to the unknown, hence 1 - kind: data[0] collects
        // the largest prescribed displacement and data[1] the largest prescribed traction. A
        // prescribed traction of -30 makes kind 0 and raises data[1] to at least 30.
        double& data = scales.data[1 - kind[i]];
        data = std::fmax(data, std::fabs(static_cast<double>(bc_value[i])));
    }
    const diagnosis::MeasuredDigits m = diagnosis::measure_digits(cw, solution.slot, kind, scales);
    // Written as a negation so that a nan digit count also returns without a warning.
    if (!(m.digits < diagnosis::kFewDigits)) return;
    causes.growth = diagnosis::elimination_growth(factors, cw);
    const double gap = 1.0 - 2.0 * static_cast<double>(model.material.poisson_ratio);
    if (!traction_somewhere && gap < kNearlyIncompressible) causes.incompressible_gap = gap;
    char unknown[64];
    // Unknown 7 is named as x at node 4, and its kind selects the noun.
    std::snprintf(unknown, sizeof unknown, "the %s %s at node %d", m.worst % 2 == 1 ? "x" : "y",
                  kind[m.worst] == 0 ? "displacement" : "traction", (m.worst + 1) / 2);
    diagnosis::warn_digits(kProgram, model.input_name.c_str(), m, unknown, causes);
}

}  // namespace elastostatics
