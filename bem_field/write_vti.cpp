/*
 * Copies the grid's geometry and the field into the pictures library's image structure, one array
 * per quantity plus the mask, and returns the text the library makes of it.
 */
#include "bem_field/write_vti.hpp"

#include "pictures/vtk_image_data.hpp"

namespace bem_field {

std::string write_vti(Family family, const GridSpec& g, const FieldValues& field) {
    pictures::ImageData d;
    d.comment = "bem_field: the field on a grid of " + std::to_string(g.nx) + " x " + std::to_string(g.ny) + " points";
    d.origin = {g.xmin, g.ymin};
    // The spacing is between points, so nx and ny must be at least 2: 11 points from 0 to 1 lie
    // 0.1 apart.
    d.dx = (g.xmax - g.xmin) / (g.nx - 1);
    d.dy = (g.ymax - g.ymin) / (g.ny - 1);
    d.nx = g.nx;
    d.ny = g.ny;
    const size_t count = field.kind.size();
    const auto stride = static_cast<size_t>(field.stride);
    for (size_t q = 0; q < stride; ++q) {
        pictures::VtkArray a;
        a.name = quantity_name(family, static_cast<int>(q), field.plane_stress);
        a.values.resize(count);
        for (size_t p = 0; p < count; ++p) {
            // Values are interleaved by point: with stride 3, quantity 1 of point 2 is at 2 * 3 +
            // 1 = 7.
            a.values[p] = field.kind[p] == PointKind::outside ? 0.0 : field.values[p * stride + q];
        }
        d.point_data.push_back(std::move(a));
    }
    pictures::VtkArray inside;
    inside.name = "inside";
    inside.values.resize(count);
    for (size_t p = 0; p < count; ++p) inside.values[p] = field.kind[p] == PointKind::outside ? 0.0 : 1.0;
    d.point_data.push_back(std::move(inside));
    d.scalars = quantity_name(family, 0);
    return pictures::vtk_image_data(d);
}

}  // namespace bem_field
