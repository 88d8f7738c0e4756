/*
 * Appends the computed values to the report that already holds the echo: a table of boundary
 * nodes, then two tables for interior points if there are some. Nothing is calculated here. By
 * this stage bc_value must hold displacements and rhs tractions, because the columns are labelled
 * that way whatever was prescribed at a node.
 */
#include "elastostatics/write_results.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"

namespace elastostatics {

bool write_results(const ProblemModel& model, const NodeVector& mid_x, const NodeVector& mid_y,
                   const UnknownVector& bc_value, const UnknownVector& rhs, const InteriorVector& int_x,
                   const InteriorVector& int_y, const InteriorStresses& int_stress,
                   const InteriorDisplacements& int_disp) {
    // Append mode keeps the echo written during reading. If the file cannot be opened again, false
    // makes run_stages return kExitRefused.
    std::FILE* output = cli::reopen_for_append(kProgram, model.output_name);
    if (output == nullptr) return false;

    std::fprintf(output, "\nResults:\n\n Boundary Nodes\n\n");
    std::fprintf(output, "\t   X\t\t  Y\t\t     Displ X\tDispl Y  Traction X  Traction Y\n");
    for (int i = 1; i <= model.num_elements; ++i) {
        std::fprintf(output, "(%10.4f, %10.4f) %10.4f %10.4f %10.4f %10.4f\n", static_cast<double>(mid_x[i]),
                     static_cast<double>(mid_y[i]), static_cast<double>(bc_value[2 * i - 1]),
                     static_cast<double>(bc_value[2 * i]), static_cast<double>(rhs[2 * i - 1]),
                     static_cast<double>(rhs[2 * i]));
    }
    // Without interior points both tables are omitted together with their headings.
    if (model.num_interior != 0) {
        std::fprintf(output, "\nInterior point displacements\n\n");
        std::fprintf(output, "\t   Xi\t\t  Yi\t\t Displacement X\t\tDisplacement Y\n");
        for (int i = 1; i <= model.num_interior; ++i) {
            std::fprintf(output, "(%10.4f,%10.4f) \t %10.4f \t %10.4f\n", static_cast<double>(int_x[i]),
                         static_cast<double>(int_y[i]), static_cast<double>(int_disp[2 * i - 1]),
                         static_cast<double>(int_disp[2 * i]));
        }
        std::fprintf(output, "\nInterior point stresses\n\n");
        std::fprintf(output, "\t   Xi         Yi        Sigma X           Tau XY       Sigma Y\n");
        for (int i = 1; i <= model.num_interior; ++i) {
            // Each point has three consecutive slots, printed as sigma x, tau xy, sigma y: point 2
            // uses 4, 5 and 6.
            std::fprintf(output, "(%10.4f,%10.4f)\t %10.4f \t  %10.4f \t%10.4f\n", static_cast<double>(int_x[i]),
                         static_cast<double>(int_y[i]), static_cast<double>(int_stress[3 * i - 2]),
                         static_cast<double>(int_stress[3 * i - 1]), static_cast<double>(int_stress[3 * i]));
        }
    }
    // Buffered text may be written out only on closing, so the outcome of the close decides
    // whether the report counts as written.
    return cli::close_output(kProgram, model.output_name, output);
}

}  // namespace elastostatics
