// Running a study level by level and measuring its errors.
#include "verification/study.hpp"

#include <cmath>
#include <stdexcept>

#include "verification/input_files.hpp"

namespace bem_verify {

// Calls only the problem function that belongs to the program, since the other one is empty and
// calling it would throw. The constant-element programs share one writer and differ in its flag.
std::string input_text(const Study& study, int level) {
    switch (study.program) {
        case Program::pot_const: return constant_element_input(study.potential(level), false);
        case Program::pot_multi: return constant_element_input(study.potential(level), true);
        case Program::pot_linear: return linear_element_input(study.potential(level));
        case Program::elastic2d: return elastic_input(study.elastic(level));
    }
    throw std::logic_error("unknown program");
}

// Adds one result per level in the order of study.levels, failed runs included, so both lists can
// be read with the same index.
StudyResult run_study(const Study& study, const std::string& scratch_dir, const Runner& runner) {
    StudyResult result;
    for (int level : study.levels) {
        LevelResult r;
        const RunOutcome run = runner(study.program, scratch_dir, input_text(study, level));
        r.status = run.status;
        if (study.program == Program::elastic2d) {
            const ElasticProblem p = study.elastic(level);
            // N is counted from the problem and not from the report, so a failed run still has its
            // element count.
            r.elements = static_cast<int>(elements_of(p.boundaries).size());
            // The reader throws when expected rows are absent, so it sees only reports of runs
            // that ended with status 0; otherwise the errors stay NaN.
            if (r.status == 0) r.errors = elastic_errors(p, run.report);
        } else {
            const PotentialProblem p = study.potential(level);
            r.elements = static_cast<int>(elements_of(p.boundaries).size());
            if (r.status == 0)
                r.errors = study.program == Program::pot_linear ? linear_element_errors(p, run.report)
                                                                : constant_element_errors(p, run.report);
        }
        result.levels.push_back(r);
    }
    return result;
}

// Solves e ~ N^-p for p from two points: errors 4e-2 at N = 16 and 1e-2 at N = 32 give log 4 / log
// 2 = 2.
double observed_order(double error_coarse, int n_coarse, double error_fine, int n_fine) {
    // Written as !(e > 0) so that NaN is caught along with zero and negative errors. Equal counts
    // would divide by log 1 = 0.
    if (!(error_coarse > 0.0) || !(error_fine > 0.0) || n_coarse == n_fine) return kNotMeasured;
    return std::log(error_coarse / error_fine) / std::log(static_cast<double>(n_fine) / n_coarse);
}

}  // namespace bem_verify
