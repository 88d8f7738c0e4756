// write_curves: gmsh opens the file (and, for a .geo file, meshes its
// curves in one dimension, with the element counts asked for by physical
// curve name); the physical curves, the curve entities, the nodes and the
// line elements are appended to the reply as its records.
#pragma once

#include <map>
#include <string>

namespace bem_gmsh_reader {

void write_curves(const std::string& file, bool mesh, const std::map<std::string, int>& counts, std::string& reply);

}  // namespace bem_gmsh_reader
