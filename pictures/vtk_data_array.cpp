// A Float64 DataArray, ascii, a tuple a line.
#include "pictures/vtk_data_array.hpp"

#include <cstddef>

#include "pictures/svg_text.hpp"

namespace pictures {

// Writes the values in stored order, relying on the caller for whole tuples and for a name fit for
// an attribute.
std::string vtk_data_array(const VtkArray& a) {
    std::string o = "<DataArray type=\"Float64\" Name=\"" + a.name + "\" NumberOfComponents=\"" +
                    std::to_string(a.components) + "\" format=\"ascii\">\n";
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        o += exact(a.values[i]);
        // The divisor components must not be 0; with 3, values 2 and 5 end lines.
        o += (i + 1) % static_cast<std::size_t>(a.components) == 0 ? "\n" : " ";
    }
    return o + "</DataArray>\n";
}

}  // namespace pictures
