// A <PointData> or <CellData> section of a VTK XML file: its arrays, with
// the active scalars and vectors named in the opening tag ("" for none).
#pragma once

#include <string>
#include <vector>

#include "pictures/vtk_data_array.hpp"

namespace pictures {

std::string vtk_data_section(const std::string& tag, const std::vector<VtkArray>& arrays, const std::string& scalars,
                             const std::string& vectors);

}  // namespace pictures
