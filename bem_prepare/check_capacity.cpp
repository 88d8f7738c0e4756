// The capacities are the programs' own constants.
#include "bem_prepare/check_capacity.hpp"

#include <cstddef>
#include <string>

#include "elastostatics/problem_model.hpp"
#include "potential_constant/problem_model.hpp"
#include "potential_linear/problem_model.hpp"
#include "problem_files/point_count.hpp"

namespace bem_prepare {
namespace {

struct Capacity {
    std::size_t boundaries, min_elements, elements, interior;
};

Capacity capacity_of(Program p) {
    using std::size_t;
    switch (p) {
        case Program::pot_const:
            return {1, 1, size_t{potential_constant::kMaxElements}, size_t{potential_constant::kMaxInteriorPoints}};
        case Program::pot_multi:
            return {size_t{potential_constant::kMaxBoundaries}, 1, size_t{potential_constant::kMaxElements},
                    size_t{potential_constant::kMaxInteriorPoints}};
        case Program::pot_linear:
            return {1, size_t{potential_linear::kMinElements}, size_t{potential_linear::kMaxElements},
                    size_t{potential_linear::kMaxInterior}};
        case Program::elastic2d:
            return {size_t{elastostatics::kMaxBoundaries}, 1, size_t{elastostatics::kMaxElements},
                    size_t{elastostatics::kMaxInterior}};
    }
    return {};
}

}  // namespace

cli::Refusal check_capacity(const Description& d, const problem_files::ProblemDescription& problem) {
    const Capacity c = capacity_of(d.program);
    const char* name = problem_files::program_name(d.program);
    const std::size_t b = problem.boundaries.size();
    if (b > c.boundaries) {
        const int line = d.boundaries.size() > c.boundaries ? d.boundaries[c.boundaries].line : d.geometry_line;
        if (c.boundaries == 1)
            return cli::refuse(line, "%s takes one boundary, this description has %zu%s", name, b,
                               d.program == Program::pot_const ? " (pot_multi takes holes)" : "");
        return cli::refuse(line, "%s takes at most %zu boundaries, this description has %zu", name, c.boundaries, b);
    }
    const std::size_t n = problem_files::point_count(problem.boundaries);
    if (n > c.elements || n < c.min_elements) {
        std::string per;
        for (std::size_t k = 0; k < b && b > 1; ++k)
            per += (k == 0 ? " (" : ", ") + std::to_string(problem.boundaries[k].size()) + (k + 1 == b ? ")" : "");
        return cli::refuse(d.program_line, "%s takes %zu to %zu elements, the boundaries have %zu%s", name,
                           c.min_elements, c.elements, n, per.c_str());
    }
    if (problem.interior.size() > c.interior)
        return cli::refuse(d.interior.line, "%s takes at most %zu interior points, %zu remain after dropping", name,
                           c.interior, problem.interior.size());
    return cli::accepted();
}

}  // namespace bem_prepare
