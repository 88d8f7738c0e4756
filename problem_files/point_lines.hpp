// Points as input-file records: one line "x y" each.
#pragma once

#include <string>
#include <vector>

#include "geometry/point.hpp"

namespace problem_files {

std::string point_lines(const std::vector<geometry::Point>& points);

}  // namespace problem_files
