// write_vtk: a Report in, the text of a VTK XML PolyData file (.vtp) out.
// Points: the extreme points of the boundary, then the interior points.
// Cells: one vertex per interior point, then one line per element.
// Cell data hold the element values (0 on the vertices); point data hold the
// interior values, with the boundary values carried to the element ends where
// the report gives them (u, displacement) and 0 where it does not (flux,
// stresses). The arrays "element" and "interior" tell the two kinds apart.
#pragma once

#include <string>

#include "bem_plot/report_model.hpp"

namespace bem_plot {

std::string write_vtk(const Report& r);

}  // namespace bem_plot
