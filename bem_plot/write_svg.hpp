// write_svg: a Report in, the text of one self-contained SVG picture out:
// the boundary (elements, directions, normals, numbers, nodes coloured by
// what is prescribed), the interior results with a colour bar, for elastic2d
// the deformed boundary, and charts of the boundary values.
#pragma once

#include <string>

#include "bem_plot/report_model.hpp"

namespace bem_plot {

std::string write_svg(const Report& r);

}  // namespace bem_plot
