/*
 * Appends the solution tables to the output file that already holds the echo. It expects the
 * arrays as evaluate_interior leaves them, with potentials in rhs and fluxes in bc_value. The work
 * is then to pair each node with the two element ends that meet there.
 */
#include "potential_linear/write_results.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"

namespace potential_linear {
namespace {

// One row format for all nodes keeps node 1, which is written apart, in line with the rest.
void write_node(std::FILE* output, float x, float y, float u, float prenodal_q, float postnodal_q) {
    std::fprintf(output, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f\n", static_cast<double>(x), static_cast<double>(y),
                 static_cast<double>(u), static_cast<double>(prenodal_q), static_cast<double>(postnodal_q));
}

}  // namespace

bool write_results(const RunState& state, const PointVector& point_x, const PointVector& point_y, const NodeVector& rhs,
                   const EndVector& bc_value, const InteriorVector& int_x, const InteriorVector& int_y,
                   const InteriorVector& int_u, const InteriorVector& int_qx, const InteriorVector& int_qy) {
    // The echo is already in the file, so it is opened for appending.
    std::FILE* output = cli::reopen_for_append(kProgram, state.output_name);
    if (output == nullptr) return false;
    const int n = state.num_elements;
    std::fprintf(output, " \n\n\nSolution: \n\n");
    std::fprintf(output, "Boundary Nodes \n");
    std::fprintf(output, "          (X,Y)               u       Prenodal q  Postnodal q\n");
    // Node 1's prenodal flux is that of the second end of element N.
    write_node(output, point_x[1], point_y[1], rhs[1], bc_value[2 * n], bc_value[1]);
    // Node i ends element i - 1 and starts element i: node 2 takes slots 2 and 3. With N = 4, node
    // 1 takes slots 8 and 1, which this formula would not give.
    for (int i = 2; i <= n; ++i) {
        write_node(output, point_x[i], point_y[i], rhs[i], bc_value[2 * i - 2], bc_value[2 * i - 1]);
    }
    // With L = 0 the heading is left out as well.
    if (state.num_interior != 0) {
        std::fprintf(output, "\n\nInterior Points \n");
        std::fprintf(output, "          (Xi,Yi)            u          q_x          q_y\n");
        for (int l = 1; l <= state.num_interior; ++l) {
            std::fprintf(output, "(%10.4f, %10.4f) %10.4f %10.4f  %10.4f\n", static_cast<double>(int_x[l]),
                         static_cast<double>(int_y[l]), static_cast<double>(int_u[l]), static_cast<double>(int_qx[l]),
                         static_cast<double>(int_qy[l]));
        }
    }
    // The outcome of the close becomes the outcome of the whole report.
    return cli::close_output(kProgram, state.output_name, output);
}

}  // namespace potential_linear
