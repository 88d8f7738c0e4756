// Input file of pot_const and pot_multi.
#include "problem_files/constant_element_file.hpp"

#include <cstddef>
#include <string>

#include "problem_files/condition_lines.hpp"
#include "problem_files/point_count.hpp"
#include "problem_files/point_lines.hpp"

namespace problem_files {

// Writes the records in a fixed order: title, counts, boundary points, conditions, interior
// points. Only pot_multi adds the boundary count and its table between counts and points.
std::string constant_element_file(const ProblemDescription& problem) {
    std::string out = problem.title + "\n" + std::to_string(point_count(problem.boundaries)) + " " +
                      std::to_string(problem.interior.size());
    if (problem.program == Program::pot_multi) {
        out += " " + std::to_string(problem.boundaries.size()) + "\n";
        // Running total over the boundaries, so the table holds one-based last nodes: sizes 4 and
        // 3 give 4, then 7.
        std::size_t last = 0;
        for (const geometry::Boundary& b : problem.boundaries) {
            last += b.size();
            out += std::to_string(last) + "\n";
        }
    } else {
        out += "\n";
    }
    for (const geometry::Boundary& b : problem.boundaries) out += point_lines(b);
    out += condition_lines(problem.conditions, 1);
    return out + point_lines(problem.interior);
}

}  // namespace problem_files
