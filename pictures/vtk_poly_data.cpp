// VTK XML PolyData, ascii, so that the file can be read and checked by eye.
#include "pictures/vtk_poly_data.hpp"

#include "pictures/svg_text.hpp"
#include "pictures/vtk_data_section.hpp"

namespace pictures {
namespace {

// Builds the file from top to bottom: counts, points, the two kinds of cell, then the data
// sections. Each kind of cell is stored as two integer arrays written by int_array, a flat list of
// point indices and the offsets that cut it into cells. Reals go through vtk_data_array instead.
std::string int_array(const std::string& name, const std::vector<std::size_t>& values) {
    std::string o = "<DataArray type=\"Int64\" Name=\"" + name + "\" format=\"ascii\">\n";
    // Breaks the line after every 16th value, at i = 15, 31 and so on.
    for (std::size_t i = 0; i < values.size(); ++i) o += std::to_string(values[i]) + (i % 16 == 15 ? "\n" : " ");
    return o + "\n</DataArray>\n";
}

}  // namespace

std::string vtk_poly_data(const PolyData& d) {
    std::string o = "<?xml version=\"1.0\"?>\n";
    o += "<!-- " + xml_comment(d.comment) + " -->\n";
    o += "<VTKFile type=\"PolyData\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\">\n";
    o += "<PolyData>\n";
    o += "<Piece NumberOfPoints=\"" + std::to_string(d.points.size()) + "\" NumberOfVerts=\"" +
         std::to_string(d.vertices.size()) + "\" NumberOfLines=\"" + std::to_string(d.lines.size()) +
         "\" NumberOfStrips=\"0\" NumberOfPolys=\"0\">\n";

    VtkArray coords{"Points", 3, {}};
    // Points are written with three components, so the plane's points get z = 0.
    for (const geometry::Point& p : d.points) push_tuple(coords, {p.x, p.y, 0.0});
    o += "<Points>\n" + vtk_data_array(coords) + "</Points>\n";

    std::vector<std::size_t> connectivity, offsets;
    for (std::size_t v = 0; v < d.vertices.size(); ++v) {
        connectivity.push_back(d.vertices[v]);
        // An offset is where a cell ends in connectivity; one index per vertex gives 1, 2, 3.
        offsets.push_back(v + 1);
    }
    o += "<Verts>\n" + int_array("connectivity", connectivity) + int_array("offsets", offsets) + "</Verts>\n";
    // Offsets count from the start of their own section, so the vertices must not carry over into
    // the lines.
    connectivity.clear();
    offsets.clear();
    for (std::size_t e = 0; e < d.lines.size(); ++e) {
        connectivity.push_back(d.lines[e][0]);
        connectivity.push_back(d.lines[e][1]);
        // Two indices per line give 2, 4, 6.
        offsets.push_back(2 * (e + 1));
    }
    o += "<Lines>\n" + int_array("connectivity", connectivity) + int_array("offsets", offsets) + "</Lines>\n";

    o += vtk_data_section("PointData", d.point_data, d.point_scalars, d.point_vectors);
    o += vtk_data_section("CellData", d.cell_data, d.cell_scalars, d.cell_vectors);
    o += "</Piece>\n</PolyData>\n</VTKFile>\n";
    return o;
}

}  // namespace pictures
