#include "elastostatics/diagnose_system.hpp"

#include "common/condition_estimate.hpp"
#include "common/warn_condition.hpp"

namespace elastostatics {

void diagnose_system(const ProblemModel& model, bem::ConditionWorkspace& cw) {
    bem::warn_condition(kProgram, model.input_name.c_str(), bem::condition_estimate(cw), 0.0);
}

}  // namespace elastostatics
