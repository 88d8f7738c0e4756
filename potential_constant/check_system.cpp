/*
 * Turns the search for a non-finite number in the assembled equations into a refusal that says
 * where it is. It must see matrix_g and rhs before the solve, which leaves factors in the one and
 * the solution in the other.
 */
#include "potential_constant/check_system.hpp"

#include "common/first_non_finite.hpp"

namespace potential_constant {

cli::Refusal check_system(const ProblemCounts& counts, const Matrix& matrix_g, const NodeVector& rhs) {
    int row = 0, column = 0;
    if (!bem::first_non_finite(matrix_g, rhs, counts.num_elements, row, column)) return cli::accepted();
    // A positive column points into the matrix: row 2, column 5 is the coefficient of node 5 in
    // the equation of node 2. Otherwise the bad value is in rhs and only the row counts.
    if (column > 0) {
        return cli::refuse(0,
                           "the equations leave single precision: the coefficient of node %d in the equation of "
                           "node %d is not finite",
                           column, row);
    }
    return cli::refuse(0,
                       "the equations leave single precision: the right-hand side of the equation of node %d is "
                       "not finite",
                       row);
}

}  // namespace potential_constant
