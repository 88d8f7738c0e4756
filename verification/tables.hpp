// Prints the results of a study as a Markdown table.
// In: the study and its results. Out: the heading line and the table text.
#pragma once

#include <string>

#include "verification/study.hpp"

namespace bem_verify {

std::string study_table(const Study& study, const StudyResult& result);

}  // namespace bem_verify
