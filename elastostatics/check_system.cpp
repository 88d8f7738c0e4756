/*
 * Looks for the first number in the assembled system that is not finite and translates its row and
 * column into node and direction for the message.
 */
#include "elastostatics/check_system.hpp"

#include "common/first_non_finite.hpp"

namespace elastostatics {
namespace {

// Unknown 2j - 1 is the x direction of node j, 2j its y direction.
const char* direction(int unknown) { return unknown % 2 == 1 ? "x" : "y"; }
// Integer division pairs the unknowns: 5 and 6 both give node 3.
int node(int unknown) { return (unknown + 1) / 2; }

}  // namespace

cli::Refusal check_system(const ProblemModel& model, const SystemMatrix& matrix_g, const UnknownVector& rhs) {
    int row = 0, column = 0;
    if (!bem::first_non_finite(matrix_g, rhs, 2 * model.num_elements, row, column)) return cli::accepted();
    // Columns count from 1, so column 0 means the right-hand side. Row 3 with column 6 reads as
    // the y coefficient of node 3 in the x equation of node 2.
    if (column > 0) {
        return cli::refuse(0,
                           "the equations leave single precision: the %s coefficient of node %d in the %s equation "
                           "of node %d is not finite",
                           direction(column), node(column), direction(row), node(row));
    }
    return cli::refuse(0,
                       "the equations leave single precision: the right-hand side of the %s equation of node %d is "
                       "not finite",
                       direction(row), node(row));
}

}  // namespace elastostatics
