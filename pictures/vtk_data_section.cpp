// PointData / CellData with their active attributes.
#include "pictures/vtk_data_section.hpp"

namespace pictures {

// Wraps the arrays, in the order given, in an element called tag.
std::string vtk_data_section(const std::string& tag, const std::vector<VtkArray>& arrays, const std::string& scalars,
                             const std::string& vectors) {
    std::string o = "<" + tag;
    // An empty name leaves the attribute out; otherwise it should match the name of one of the
    // arrays.
    if (!scalars.empty()) o += " Scalars=\"" + scalars + "\"";
    if (!vectors.empty()) o += " Vectors=\"" + vectors + "\"";
    o += ">\n";
    for (const VtkArray& a : arrays) o += vtk_data_array(a);
    return o + "</" + tag + ">\n";
}

}  // namespace pictures
