// VTK XML ImageData, ascii: a structured grid in the plane z = 0.
#include "pictures/vtk_image_data.hpp"

#include "pictures/svg_text.hpp"
#include "pictures/vtk_data_section.hpp"

namespace pictures {

// Writes the whole grid as a single piece, so the same extent serves the file and the piece, and
// leaves the array text to vtk_data_section. Point arrays are written as given, without a check
// against nx and ny.
std::string vtk_image_data(const ImageData& d) {
    // Extents are inclusive point indices: nx = 5 gives "0 4".
    const std::string extent = "0 " + std::to_string(d.nx - 1) + " 0 " + std::to_string(d.ny - 1) + " 0 0";
    std::string o = "<?xml version=\"1.0\"?>\n";
    o += "<!-- " + xml_comment(d.comment) + " -->\n";
    o += "<VTKFile type=\"ImageData\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\">\n";
    o += "<ImageData WholeExtent=\"" + extent + "\" Origin=\"" + exact(d.origin.x) + " " + exact(d.origin.y) +
         " 0\" Spacing=\"" + exact(d.dx) + " " + exact(d.dy) + " 1\">\n";
    o += "<Piece Extent=\"" + extent + "\">\n";
    o += vtk_data_section("PointData", d.point_data, d.scalars, d.vectors);
    o += "<CellData>\n</CellData>\n";
    o += "</Piece>\n</ImageData>\n</VTKFile>\n";
    return o;
}

}  // namespace pictures
