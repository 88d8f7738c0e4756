#include "elastostatics/check_system.hpp"

#include <cmath>

namespace elastostatics {
namespace {

// Unknown 2j - 1 is the x direction of node j, 2j its y direction.
const char* direction(int unknown) { return unknown % 2 == 1 ? "x" : "y"; }
int node(int unknown) { return (unknown + 1) / 2; }

}  // namespace

cli::Refusal check_system(const ProblemModel& model, const SystemMatrix& matrix_g, const UnknownVector& rhs) {
    const int n = 2 * model.num_elements;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!std::isfinite(matrix_g[i][j])) {
                return cli::refuse(0,
                                   "the equations leave single precision: the %s coefficient of node %d in the "
                                   "%s equation of node %d is not finite",
                                   direction(j), node(j), direction(i), node(i));
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(rhs[i])) {
            return cli::refuse(0,
                               "the equations leave single precision: the right-hand side of the %s equation of "
                               "node %d is not finite",
                               direction(i), node(i));
        }
    }
    return cli::accepted();
}

}  // namespace elastostatics
