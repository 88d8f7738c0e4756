#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "bem_field/point_set.hpp"

namespace bem_field {
namespace {

// A finite number as a whole token at `at`; moves `at` past it.
bool take_number(const char*& at, double& value) {
    while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
    if (*at == '\0' || *at == '#') return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(at, &end);
    if (end == at || errno == ERANGE || !std::isfinite(value)) return false;
    if (*end != '\0' && *end != ' ' && *end != '\t' && *end != '\r' && *end != '#') return false;
    at = end;
    return true;
}

}  // namespace

cli::Refusal read_points(const std::string& text, PointSet& points) {
    size_t start = 0;
    int line = 0;
    while (start < text.size()) {
        size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        ++line;
        const std::string row = text.substr(start, stop - start);
        start = stop + 1;
        const char* at = row.c_str();
        while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
        if (*at == '\0' || *at == '#') continue;
        double x = 0.0, y = 0.0;
        if (!take_number(at, x) || !take_number(at, y)) {
            return cli::refuse(line, "expected a point \"x y\", found \"%s\"", row.c_str());
        }
        while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
        if (*at != '\0' && *at != '#') return cli::refuse(line, "expected a point \"x y\", found \"%s\"", row.c_str());
        points.x.push_back(x);
        points.y.push_back(y);
    }
    return cli::accepted();
}

}  // namespace bem_field
