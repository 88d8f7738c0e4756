/*
 * Refuses a system with a non-finite entry before the elimination can spread it, and turns the
 * position found into a message.
 */
#include "potential_linear/check_system.hpp"

#include "common/first_non_finite.hpp"

namespace potential_linear {

cli::Refusal check_system(const RunState& state, const MatrixH& matrix_h, const NodeVector& rhs) {
    int row = 0, column = 0;
    if (!bem::first_non_finite(matrix_h, rhs, state.num_elements, row, column)) return cli::accepted();
    // A positive column points to a matrix entry; otherwise the entry found is on the right-hand
    // side, and only its row is named.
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

}  // namespace potential_linear
