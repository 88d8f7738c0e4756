// Orientation from the sign of the enclosed area.
#include "geometry/is_anticlockwise.hpp"

#include "geometry/signed_area.hpp"

namespace geometry {

bool is_anticlockwise(std::span<const Point> boundary) { return signed_area(boundary) > 0.0; }

}  // namespace geometry
