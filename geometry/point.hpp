// A point (or a vector) of the plane in double precision, as the tools
// describe shapes and fields; the programs keep their own single-precision
// arrays.
#pragma once

namespace geometry {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

}  // namespace geometry
