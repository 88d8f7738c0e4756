#include "bem_field/write_csv.hpp"

#include <cmath>

namespace bem_field {

bool write_csv(std::FILE* out, Family family, const PointSet& points, const FieldValues& field) {
    std::fputs("x,y,inside", out);
    for (int q = 0; q < field.stride; ++q) std::fprintf(out, ",%s", quantity_name(family, q));
    std::fputc('\n', out);
    const auto stride = static_cast<size_t>(field.stride);
    for (size_t p = 0; p < points.x.size(); ++p) {
        const bool in = field.kind[p] != PointKind::outside;
        std::fprintf(out, "%.9g,%.9g,%d", points.x[p], points.y[p], in ? 1 : 0);
        for (size_t q = 0; q < stride; ++q) {
            const double v = field.values[p * stride + q];
            if (std::isnan(v)) {
                std::fputs(",nan", out);
            } else {
                std::fprintf(out, ",%.9g", v);
            }
        }
        std::fputc('\n', out);
    }
    return std::ferror(out) == 0;
}

}  // namespace bem_field
