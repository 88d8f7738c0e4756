/*
 * Passes the work to the routine of the program's family; only the constant one is told the
 * program, as it serves two.
 */
#include "bem_field/solve_boundary.hpp"

namespace bem_field {

int solve_boundary(problem_files::Program program, const std::string& input_name, SolvedBoundary& boundary) {
    switch (family_of(program)) {
        case Family::constant_potential: return solve_boundary_constant(program, input_name, boundary);
        case Family::linear_potential: return solve_boundary_linear(input_name, boundary);
        case Family::elastic: return solve_boundary_elastic(input_name, boundary);
    }
    // Reached only if family_of returns none of the three families.
    return 1;
}

}  // namespace bem_field
