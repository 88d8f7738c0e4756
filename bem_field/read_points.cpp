#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bem_field/point_set.hpp"

namespace bem_field {
namespace {

// A point line is two numbers and perhaps a comment; one this long is no
// such line (an endless stream without line ends is refused here).
constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kShownBytes = 40;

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

// The line as a message shows it: printable ASCII as it is, any other
// byte as \xHH, so that a binary file puts nothing raw on the terminal;
// at most kShownBytes bytes of it, then "...".
std::string shown(const std::string& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size() && i < kShownBytes; ++i) {
        const auto c = static_cast<unsigned char>(row[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (row.size() > kShownBytes) out += "...";
    return out;
}

enum class Line { read, end, too_long, too_many, nul };

// The next line without its line end, read byte by byte so that nothing
// beyond kLongestLine bytes is ever held.
Line next_line(std::FILE* in, std::string& row, int& line) {
    row.clear();
    int c = std::getc(in);
    if (c == EOF) return Line::end;
    if (line == INT_MAX) return Line::too_many;
    ++line;
    bool nul = false;
    while (c != EOF && c != '\n') {
        if (row.size() == kLongestLine) return Line::too_long;
        row += static_cast<char>(c);
        // A NUL byte is in no text file: what follows is kept only as far
        // as the message shows it (/dev/zero is all NUL bytes).
        nul = nul || c == '\0';
        if (nul && row.size() > kShownBytes) return Line::nul;
        c = std::getc(in);
    }
    return nul ? Line::nul : Line::read;
}

}  // namespace

cli::Refusal read_points(std::FILE* in, PointSet& points) {
    int line = 0;
    std::string row;
    for (;;) {
        const Line got = next_line(in, row, line);
        if (std::ferror(in)) return cli::refuse(0, "cannot read the file: %s", std::strerror(errno));
        if (got == Line::end) break;
        if (got == Line::too_many) return cli::refuse(0, "more than %d lines, which no points file has", INT_MAX);
        if (got == Line::too_long) {
            return cli::refuse(line, "a line longer than %zu bytes, which no point is: \"%s\"", kLongestLine,
                               shown(row).c_str());
        }
        // A NUL byte ends the text the number reader sees: a line holding one
        // would be read as less than it is (or as a blank line).
        if (got == Line::nul) {
            return cli::refuse(line, "expected a point \"x y\", found a NUL byte: \"%s\"", shown(row).c_str());
        }
        const char* at = row.c_str();
        while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
        if (*at == '\0' || *at == '#') continue;
        double x = 0.0, y = 0.0;
        if (!take_number(at, x) || !take_number(at, y)) {
            return cli::refuse(line, "expected a point \"x y\", found \"%s\"", shown(row).c_str());
        }
        while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
        if (*at != '\0' && *at != '#') {
            return cli::refuse(line, "expected a point \"x y\", found \"%s\"", shown(row).c_str());
        }
        points.x.push_back(x);
        points.y.push_back(y);
    }
    return cli::accepted();
}

}  // namespace bem_field
