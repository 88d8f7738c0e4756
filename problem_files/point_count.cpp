// Total points of a boundary list.
#include "problem_files/point_count.hpp"

namespace problem_files {

std::size_t point_count(const std::vector<geometry::Boundary>& boundaries) {
    std::size_t n = 0;
    for (const geometry::Boundary& b : boundaries) n += b.size();
    return n;
}

}  // namespace problem_files
