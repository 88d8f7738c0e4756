// One "x y" line per point.
#include "problem_files/point_lines.hpp"

#include "problem_files/number_text.hpp"

namespace problem_files {

std::string point_lines(const std::vector<geometry::Point>& points) {
    std::string out;
    for (const geometry::Point& p : points) out += number_text(p.x) + " " + number_text(p.y) + "\n";
    return out;
}

}  // namespace problem_files
