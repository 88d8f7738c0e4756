/*
 * Adds the results to the output file behind the echo of the input. It expects the arrays as the
 * interior stage leaves them, with potentials in bc_value and fluxes in rhs, and prints them by
 * node and then by interior point.
 */
#include "potential_constant/write_results.hpp"

#include <cstdio>

namespace potential_constant {

bool write_results(const ProgramVariant& variant, const ProblemCounts& counts, const NodeVector& mid_x,
                   const NodeVector& mid_y, const NodeVector& bc_value, const NodeVector& rhs,
                   const InteriorVector& int_x, const InteriorVector& int_y, const InteriorVector& int_u,
                   const InteriorVector& int_qx, const InteriorVector& int_qy) {
    const char* program = variant.dialogue.program;
    std::FILE* out = cli::reopen_for_append(program, counts.output_name);
    // Nothing has been opened at this point, so there is nothing to close before leaving.
    if (out == nullptr) return false;
    std::fputs(variant.report_title, out);
    std::fputs(variant.node_heading, out);
    for (int i = 1; i <= counts.num_elements; ++i) {
        std::fprintf(out, "(%10.4f, %10.4f) %10.4f %10.4f\n", static_cast<double>(mid_x[i]),
                     static_cast<double>(mid_y[i]), static_cast<double>(bc_value[i]), static_cast<double>(rhs[i]));
    }
    // Heading and rows are left out together when the problem has no interior points.
    if (counts.num_interior != 0) {
        std::fputs(variant.interior_result_heading, out);
        for (int p = 1; p <= counts.num_interior; ++p) {
            std::fprintf(out, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f\n", static_cast<double>(int_x[p]),
                         static_cast<double>(int_y[p]), static_cast<double>(int_u[p]), static_cast<double>(int_qx[p]),
                         static_cast<double>(int_qy[p]));
        }
    }
    // The outcome of closing is the outcome of the stage, so a problem reported there also makes
    // the run fail.
    return cli::close_output(program, counts.output_name, out);
}

}  // namespace potential_constant
