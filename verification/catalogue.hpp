// The problem families of the verification suite, per program, with their
// element counts kept within each program's capacity.
// Out: the list of studies that the generator runs and the tests draw from.
#pragma once

#include <string>
#include <vector>

#include "verification/study.hpp"

namespace bem_verify {

std::vector<Study> all_studies();

// The study with this id; throws std::out_of_range when there is none.
Study find_study(const std::string& id);

}  // namespace bem_verify
