// One named array of a VTK XML file: tuples of `components` reals, one after
// the other, written as ascii Float64.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace pictures {

struct VtkArray {
    std::string name;
    int components = 1;
    std::vector<double> values;
};

// Appends one tuple.
inline void push_tuple(VtkArray& a, std::initializer_list<double> tuple) { a.values.insert(a.values.end(), tuple); }

// The <DataArray> element, a tuple a line.
std::string vtk_data_array(const VtkArray& a);

}  // namespace pictures
