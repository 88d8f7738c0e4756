// draw_preview: the description, its prepared elements and the problem in,
// the SVG text of a picture of what will be solved out: each boundary's
// elements coloured by their condition and drawn by its kind (prescribed
// potential or displacement solid, flux or traction dashed, mixed dotted),
// the element ends, the outward normals, the interior points, and a legend
// of the conditions.
#pragma once

#include <string>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

std::string draw_preview(const Description& d, const Layout& layout, const problem_files::ProblemDescription& problem);

}  // namespace bem_prepare
