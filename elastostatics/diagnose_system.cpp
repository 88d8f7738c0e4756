#include "elastostatics/diagnose_system.hpp"

#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/warn_condition.hpp"

namespace elastostatics {

void diagnose_system(const ProblemModel& model, diagnosis::ConditionWorkspace& cw) {
    diagnosis::warn_condition(kProgram, model.input_name.c_str(), diagnosis::condition_estimate(cw), 0.0);
}

}  // namespace elastostatics
