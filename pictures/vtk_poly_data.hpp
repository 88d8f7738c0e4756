// A VTK XML PolyData file (.vtp) from points, vertex cells and line cells
// with their data arrays. Cells are numbered vertices first, then lines, and
// the cell data follow that order.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "geometry/point.hpp"
#include "pictures/vtk_data_array.hpp"

namespace pictures {

struct PolyData {
    std::string comment;                            // an XML comment after the declaration
    std::vector<geometry::Point> points;            // z = 0
    std::vector<std::size_t> vertices;              // a point index per vertex cell
    std::vector<std::array<std::size_t, 2>> lines;  // two point indices per line cell
    std::vector<VtkArray> point_data, cell_data;
    std::string point_scalars, point_vectors;  // active arrays; "" for none
    std::string cell_scalars, cell_vectors;
};

std::string vtk_poly_data(const PolyData& d);

}  // namespace pictures
