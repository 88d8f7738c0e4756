// A VTK XML ImageData file (.vti) of a field grid: nx by ny points, from
// `origin` in steps dx and dy, with named point-data arrays of nx * ny tuples
// each, x running fastest.
#pragma once

#include <string>
#include <vector>

#include "geometry/point.hpp"
#include "pictures/vtk_data_array.hpp"

namespace pictures {

struct ImageData {
    std::string comment;  // an XML comment after the declaration
    geometry::Point origin;
    double dx = 1.0, dy = 1.0;
    int nx = 1, ny = 1;
    std::vector<VtkArray> point_data;
    std::string scalars, vectors;  // active arrays; "" for none
};

std::string vtk_image_data(const ImageData& d);

}  // namespace pictures
