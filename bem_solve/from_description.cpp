/*
 * Flattens a prepared description into the arrays of a Problem. The points of all boundaries go
 * into one list, the running count after each boundary becomes its last node, and set_boundaries
 * turns that table into 0-based first and last points. Refusals come before the problem is handed
 * on as accepted, and the caller gets them as the return value.
 */
#include "bem_solve/from_description.hpp"

#include "bem_solve/read_input.hpp"

namespace bem_solve {

cli::Refusal from_description(const problem_files::ProblemDescription& d, Problem& p) {
    const char* program = problem_files::program_name(d.program);
    const size_t boundaries = d.boundaries.size();
    if (boundaries > 1 && (d.program == Program::pot_const || d.program == Program::pot_linear)) {
        return cli::refuse(0, "%s takes one boundary, this description has %zu%s", program, boundaries,
                           d.program == Program::pot_const ? " (pot_multi takes holes)" : "");
    }
    p = Problem{};
    p.program = d.program;
    // As the program reads it from the file bem_prepare writes: the title
    // line with its line end.
    p.title = d.title + "\n";
    // Running point count, which is also the 1-based last node of the boundary just added:
    // boundaries of 4 and 3 points give 4 and 7.
    long last = 0;
    for (const geometry::Boundary& b : d.boundaries) {
        for (const geometry::Point& q : b) {
            p.x.push_back(q.x);
            p.y.push_back(q.y);
        }
        last += static_cast<long>(b.size());
        p.last_node_read.push_back(last);
    }
    if (d.program == Program::pot_linear && p.x.size() < 3) {
        return cli::refuse(0, "pot_linear takes 3 or more elements, the boundary has %zu", p.x.size());
    }
    if (d.program == Program::pot_multi || d.program == Program::elastic2d) {
        p.num_boundaries_read = static_cast<int>(boundaries);
        // elastic2d's file holds five last nodes at least; those past the
        // boundaries repeat N.
        while (d.program == Program::elastic2d && p.last_node_read.size() < 5) p.last_node_read.push_back(last);
    } else {
        // num_boundaries_read stays 0 here, which set_boundaries takes as one boundary over all
        // points, so no table is needed.
        p.last_node_read.clear();
    }
    for (const problem_files::Condition& c : d.conditions) {
        p.code.push_back(c.code);
        p.value.push_back(c.value);
    }
    for (const geometry::Point& q : d.interior) {
        p.int_x.push_back(q.x);
        p.int_y.push_back(q.y);
    }
    p.shear_modulus = d.shear_modulus;
    p.poisson_ratio = d.poisson;
    // Comes last because it reads the point count, num_boundaries_read and last_node_read filled
    // above.
    set_boundaries(p);
    return cli::accepted();
}

}  // namespace bem_solve
