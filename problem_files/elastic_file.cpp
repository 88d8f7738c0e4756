// Input file of elastic2d: x and y conditions of an element on its line.
#include "problem_files/elastic_file.hpp"

#include <cstddef>
#include <string>

#include "problem_files/condition_lines.hpp"
#include "problem_files/number_text.hpp"
#include "problem_files/point_count.hpp"
#include "problem_files/point_lines.hpp"

namespace problem_files {

std::string elastic_file(const ProblemDescription& problem) {
    std::string out = problem.title + "\n" + std::to_string(point_count(problem.boundaries)) + " " +
                      std::to_string(problem.interior.size()) + " " + std::to_string(problem.boundaries.size()) + "\n";
    // Five last nodes always; those past the boundary count repeat N.
    std::size_t last = 0;
    for (std::size_t b = 0; b < 5; ++b) {
        if (b < problem.boundaries.size()) last += problem.boundaries[b].size();
        out += std::to_string(last) + (b < 4 ? " " : "\n");
    }
    out += number_text(problem.shear_modulus) + " " + number_text(problem.poisson) + "\n";
    for (const geometry::Boundary& b : problem.boundaries) out += point_lines(b);
    out += condition_lines(problem.conditions, 2);
    return out + point_lines(problem.interior);
}

}  // namespace problem_files
