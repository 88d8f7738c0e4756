#include "bem_field/write_vti.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bem_field {
namespace {

std::string base64(const std::vector<unsigned char>& bytes) {
    static const char* const table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned b0 = bytes[i];
        const unsigned b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0u;
        const unsigned b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0u;
        out += table[b0 >> 2];
        out += table[((b0 & 3u) << 4) | (b1 >> 4)];
        out += i + 1 < bytes.size() ? table[((b1 & 15u) << 2) | (b2 >> 6)] : '=';
        out += i + 2 < bytes.size() ? table[b2 & 63u] : '=';
    }
    return out;
}

// The VTK binary block: a UInt32 byte count, then the data, little-endian
// as the machine stores them.
std::string block(const void* data, size_t size) {
    std::vector<unsigned char> bytes(4 + size);
    const auto count = static_cast<std::uint32_t>(size);
    std::memcpy(bytes.data(), &count, 4);
    if (size > 0) std::memcpy(bytes.data() + 4, data, size);
    return base64(bytes);
}

}  // namespace

std::string write_vti(Family family, const GridSpec& g, const FieldValues& field) {
    const double dx = (g.xmax - g.xmin) / (g.nx - 1);
    const double dy = (g.ymax - g.ymin) / (g.ny - 1);
    char head[512];
    std::snprintf(head, sizeof head,
                  "<?xml version=\"1.0\"?>\n"
                  "<VTKFile type=\"ImageData\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt32\">\n"
                  "  <ImageData WholeExtent=\"0 %d 0 %d 0 0\" Origin=\"%.15g %.15g 0\" Spacing=\"%.15g %.15g 1\">\n"
                  "    <Piece Extent=\"0 %d 0 %d 0 0\">\n"
                  "      <PointData Scalars=\"%s\">\n",
                  g.nx - 1, g.ny - 1, g.xmin, g.ymin, dx, dy, g.nx - 1, g.ny - 1, quantity_name(family, 0));
    std::string out = head;
    const size_t count = field.kind.size();
    const auto stride = static_cast<size_t>(field.stride);
    std::vector<double> column(count);
    for (size_t q = 0; q < stride; ++q) {
        for (size_t p = 0; p < count; ++p) column[p] = field.values[p * stride + q];
        out += "        <DataArray type=\"Float64\" Name=\"";
        out += quantity_name(family, static_cast<int>(q));
        out += "\" format=\"binary\">\n          " + block(column.data(), count * sizeof(double)) +
               "\n        </DataArray>\n";
    }
    std::vector<unsigned char> inside(count);
    for (size_t p = 0; p < count; ++p) inside[p] = field.kind[p] == PointKind::outside ? 0 : 1;
    out += "        <DataArray type=\"UInt8\" Name=\"inside\" format=\"binary\">\n          " +
           block(inside.data(), count) + "\n        </DataArray>\n";
    out += "      </PointData>\n    </Piece>\n  </ImageData>\n</VTKFile>\n";
    return out;
}

}  // namespace bem_field
