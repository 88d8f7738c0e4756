// Input file of pot_linear: both ends of an element on its line.
#include "problem_files/linear_element_file.hpp"

#include <cstddef>
#include <string>

#include "problem_files/condition_lines.hpp"
#include "problem_files/point_count.hpp"
#include "problem_files/point_lines.hpp"

namespace problem_files {

std::string linear_element_file(const ProblemDescription& problem) {
    std::string out = problem.title + "\n" + std::to_string(point_count(problem.boundaries)) + " " +
                      std::to_string(problem.interior.size()) + "\n";
    for (const geometry::Boundary& b : problem.boundaries) out += point_lines(b);
    out += condition_lines(problem.conditions, 2);
    return out + point_lines(problem.interior);
}

}  // namespace problem_files
