/*
 * Reads the problem in one forward pass and writes each item to the output as it is accepted. The
 * title is taken first, straight from the file; the numbers then go through one reader, which also
 * carries the reason when an item is refused. The two counts come before the arrays because they
 * bound the loops and indices that follow. The first refused item ends the pass, so the arrays may
 * be only partly filled then.
 */
#include "potential_linear/read_problem.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"
#include "common/input_reader.hpp"

namespace potential_linear {
namespace {

// The counts, the nodes, the end conditions and the interior points, each
// echoed as soon as it is read.
bool read_and_echo(bem::InputReader& reader, std::FILE* output, RunState& state, InteriorVector& int_x,
                   InteriorVector& int_y, PointVector& point_x, PointVector& point_y, EndCodes& code,
                   EndVector& bc_value) {
    // The counts go through locals, so the state keeps its earlier count when one is refused.
    short n = 0;
    short l = 0;
    // This range protects the array indices below: N = 80 reaches end 160, which is kMaxEnds.
    if (!bem::read_integer(reader, n, "the number of boundary elements", 0, kMinElements, kMaxElements)) {
        return false;
    }
    state.num_elements = n;
    std::fprintf(output, " \nNumber of Boundary Elements = %d \n", n);
    if (!bem::read_integer(reader, l, "the number of interior points", 0, 0, kMaxInterior)) return false;
    state.num_interior = l;
    std::fprintf(output, " \nNumber of InteriorPoints = %d \n", l);

    std::fprintf(output, " \nCoordinates of the Extreme Points");
    std::fprintf(output, "  of the  Boundary Elements  \n \n");
    std::fprintf(output, "Point      X          Y\n");
    // Slot N + 1 is left unset here; it gets its copy of node 1 later.
    for (int i = 1; i <= n; ++i) {
        if (!bem::read_real(reader, point_x[i], "the x coordinate of point", i)) return false;
        if (!bem::read_real(reader, point_y[i], "the y coordinate of point", i)) return false;
        std::fprintf(output, "%2d   %10.4f %10.4f\n", i, static_cast<double>(point_x[i]),
                     static_cast<double>(point_y[i]));
    }

    std::fprintf(output, " \nBoundary  Conditions \n\n");
    std::fprintf(output, "               First Node             Second Node\n");
    std::fprintf(output, "               Prescribed             Prescribed\n");
    std::fprintf(output, "Element     CODE   Value           CODE    Value\n");
    // Two ends per element: element 3 fills slots 5 and 6.
    for (int e = 1; e <= n; ++e) {
        const int first = 2 * e - 1;
        const int second = 2 * e;
        // Only 0 and 1 have one meaning at both ends of a node.
        if (!bem::read_integer(reader, code[first], "the first-end code of element", e, 0, 1) ||
            !bem::read_real(reader, bc_value[first], "the first-end value of element", e) ||
            !bem::read_integer(reader, code[second], "the second-end code of element", e, 0, 1) ||
            !bem::read_real(reader, bc_value[second], "the second-end value of element", e)) {
            return false;
        }
        // The line is written only after all four items are accepted, so a refused element leaves
        // no partial row in the echo.
        std::fprintf(output, "%2d\t\t\t%2d %10.4f\t\t\t%2d %10.4f\n", e, code[first],
                     static_cast<double>(bc_value[first]), code[second], static_cast<double>(bc_value[second]));
    }

    std::fprintf(output, "\nInterior Point Coordinates\n\n");
    std::fprintf(output, "       Xi         Yi\n");
    // With L = 0 the headings above are still written, but no point is read.
    for (int k = 1; k <= l; ++k) {
        if (!bem::read_real(reader, int_x[k], "the x coordinate of interior point", k)) return false;
        if (!bem::read_real(reader, int_y[k], "the y coordinate of interior point", k)) return false;
        std::fprintf(output, " %10.4f %10.4f\n", static_cast<double>(int_x[k]), static_cast<double>(int_y[k]));
    }
    return true;
}

}  // namespace

cli::Refusal read_input(RunState& state, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                        InteriorVector& int_y, PointVector& point_x, PointVector& point_y, EndCodes& code,
                        EndVector& bc_value) {
    cli::TitleBuffer title;
    const int line = cli::read_title(input, title);
    std::fprintf(output, "%s \n", title);
    std::fprintf(output, "Input \n");

    // Reading starts from the line number that read_title returned, so the title must be consumed
    // before the reader is made.
    bem::InputReader reader = bem::start_reading(input, line);
    // The reader is passed by reference, so the refusal noted by the failing read is still in it
    // here.
    if (!read_and_echo(reader, output, state, int_x, int_y, point_x, point_y, code, bc_value)) return reader.refusal;
    return cli::accepted();
}

}  // namespace potential_linear
