// check_geometry_file: what the reader looks at before gmsh sees the file.
// A .geo file (and each file it includes) may name other files only by a
// plain string, relative and within the working directory; a .msh file's
// counts of nodes and elements must fit the file's size, since gmsh
// allocates them before reading one and a huge count breaks its reader.
// The message says what was found, for "gmsh could not read FILE: ...".
#pragma once

#include <string>

namespace bem_gmsh_reader {

bool check_geo_file(const std::string& file, std::string& message);
bool check_msh_file(const std::string& file, std::string& message);

}  // namespace bem_gmsh_reader
