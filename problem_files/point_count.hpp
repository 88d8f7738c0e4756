// The number of points (and so of elements) of all boundaries together.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/boundary.hpp"

namespace problem_files {

std::size_t point_count(const std::vector<geometry::Boundary>& boundaries);

}  // namespace problem_files
