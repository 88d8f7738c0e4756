/*
 * Reads the problem from the input file and echoes each part to the report as soon as it is
 * accepted. The counts come first because they bound the loops that read points, conditions and
 * interior points. The helpers share one reader, which keeps the position in the file, the last
 * token with its line, and the refusal. A helper that returns false ends the reading, and
 * read_input hands that refusal to its caller. Arrays are filled from slot 1, with two slots per
 * node for the x and y directions.
 */
#include "elastostatics/read_problem.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cli/dialogue.hpp"
#include "common/input_reader.hpp"
#include "elastostatics/element_geometry.hpp"

namespace elastostatics {
namespace {

// With several boundaries every element must close on its own boundary:
// the last nodes increase, each boundary has a node, and the last one is N.
bool last_nodes_describe_points(const ProblemModel& model) {
    // With a single boundary the table carries no information, so its entries are not compared
    // with N.
    if (model.num_boundaries < 2) return true;
    short previous = 0;
    for (int b = 1; b <= model.num_boundaries; ++b) {
        // Starting from 0, the strict comparison also refuses a first entry below 1. With N = 8
        // and two boundaries, 4 8 passes, 4 4 fails here, and 4 7 fails at the final comparison
        // with N.
        if (model.last_node[b] <= previous) return false;
        previous = model.last_node[b];
    }
    return previous == model.num_elements;
}

// Reads the scalars in file order: the three counts, the last-node table, then the material. The
// upper limits on the counts are applied here, before a later loop uses them to index the arrays.
bool read_counts(bem::InputReader& reader, ProblemModel& model, std::FILE* output) {
    if (!bem::read_integer(reader, model.num_elements, "the number of boundary elements", 0, 1, kMaxElements) ||
        !bem::read_integer(reader, model.num_interior, "the number of interior points", 0, 0, kMaxInterior) ||
        // A count of 0 or less means one boundary, as 1 does.
        !bem::read_integer(reader, model.num_boundaries, "the number of boundaries", 0, -32768, kMaxBoundaries)) {
        return false;
    }
    std::fprintf(output, "\nNumber of Boundary Elements = %2d \n", model.num_elements);
    std::fprintf(output, "Number of Interior Points = %2d \n", model.num_interior);

    // All five are always in the file, whatever the number of boundaries.
    for (int b = 1; b <= kMaxBoundaries; ++b) {
        // Stopping at num_boundaries would leave table entries unread, and the next of them would
        // be taken for the shear modulus.
        if (!bem::read_integer(reader, model.last_node[b], "the last node of boundary", b)) return false;
    }
    if (!last_nodes_describe_points(model)) {
        // Five entries of a blank and at most eleven characters, the width of a 32-bit int, take
        // 60 characters, so the text fits and the remaining size passed to snprintf stays
        // positive.
        char found[64];
        int used = 0;
        for (int b = 1; b <= model.num_boundaries; ++b) {
            used += std::snprintf(found + used, sizeof found - static_cast<unsigned>(used), " %d", model.last_node[b]);
        }
        reader.refusal = cli::refuse(reader.last_token_line,
                                     "expected the last nodes of the %d boundaries to increase and end at "
                                     "node %d, found%s",
                                     model.num_boundaries, model.num_elements, found);
        return false;
    }

    Material& material = model.material;
    // The messages show the numbers as written: "%g" of the float would
    // print 0.5000001 as 0.5 and an underflowed 1e-50 as 0.
    if (!bem::read_real(reader, material.shear_modulus, "the shear modulus", 0)) return false;
    // The negated comparison also refuses NaN, for which a plain test for <= 0 would be false. The
    // range test of Poisson's ratio is written the same way for the same reason.
    if (!(material.shear_modulus > 0.0f)) {
        reader.refusal = cli::refuse(reader.last_token_line, "expected the shear modulus, a positive number, found %s",
                                     reader.last_token);
        return false;
    }
    // The check of the divisor needs both constants but blames the modulus. Reading Poisson's
    // ratio replaces the reader's last token and line, so those of the modulus are saved first.
    const int modulus_line = reader.last_token_line;
    char modulus_token[bem::kShownTokenSize];
    std::memcpy(modulus_token, reader.last_token, sizeof modulus_token);
    if (!bem::read_real(reader, material.poisson_ratio, "Poisson's ratio", 0)) return false;
    // nu = 1 would divide by zero; no isotropic material lies outside this range.
    if (!(material.poisson_ratio > -1.0f && material.poisson_ratio <= 0.5f)) {
        reader.refusal =
            cli::refuse(reader.last_token_line, "expected Poisson's ratio, a number above -1 and at most 0.5, found %s",
                        reader.last_token);
        return false;
    }
    // Were the divisor of the singular integrals infinite, their coefficients
    // would be 0: finite, wrong, and shown by nothing later.
    if (!std::isfinite(kelvin_divisor(material.shear_modulus, material.poisson_ratio))) {
        reader.refusal = cli::refuse(modulus_line,
                                     "the shear modulus %s is too large: 4 pi (1 - nu) times it is not finite in "
                                     "single precision",
                                     modulus_token);
        return false;
    }
    std::fprintf(output, "\nShear Modulus = %10.4f \n", static_cast<double>(material.shear_modulus));
    std::fprintf(output, "Poisson Ratio = %10.4f \n", static_cast<double>(material.poisson_ratio));
    // A count of 0 or less leaves this section out, while a count of 1 prints it with the first
    // table entry just as it was read.
    if (model.num_boundaries > 0) {
        std::fprintf(output, "Number of different Boundaries = %d\n\n", model.num_boundaries);
        for (int b = 1; b <= model.num_boundaries; ++b) {
            std::fprintf(output, "Last node on  boundary%2d = %2d\n\n", b, model.last_node[b]);
        }
    }
    return true;
}

// A point is echoed once both its coordinates are read, so after a refusal the echo ends with the
// last complete point. Slots 1 to N are filled; the closing copy in slot N + 1 is not made here.
bool read_points(bem::InputReader& reader, const ProblemModel& model, PointVector& point_x, PointVector& point_y,
                 std::FILE* output) {
    std::fprintf(output, "\nCOORDINATES OF EXTREME POINTS OF THE BOUNDARY ELEMENTS\n");
    std::fprintf(output, "\n\nPoint      X \t \t    Y\n");
    for (int i = 1; i <= model.num_elements; ++i) {
        if (!bem::read_real(reader, point_x[i], "the x coordinate of point", i) ||
            !bem::read_real(reader, point_y[i], "the y coordinate of point", i)) {
            return false;
        }
        std::fprintf(output, "%2d  %10.4f \t %10.4f \n", i, static_cast<double>(point_x[i]),
                     static_cast<double>(point_y[i]));
    }
    return true;
}

bool read_conditions(bem::InputReader& reader, const ProblemModel& model, UnknownCodes& code, UnknownVector& bc_value,
                     std::FILE* output) {
    std::fprintf(output, "\nBoundary Conditions\n\n");
    std::fprintf(output, "\t  Prescribed Value\t\t\t  Prescribed Value\n");
    std::fprintf(output, "Node   X-direction\t\tCode\t   Y-direction\t\tCode\n");
    for (int i = 1; i <= model.num_elements; ++i) {
        // Node i owns slots 2i - 1 and 2i, so node 3 uses 5 for x and 6 for y. The file gives the
        // code before the value, while the echo prints the value first.
        if (!bem::read_integer(reader, code[2 * i - 1], "the x code of node", i) ||
            !bem::read_real(reader, bc_value[2 * i - 1], "the x value of node", i) ||
            !bem::read_integer(reader, code[2 * i], "the y code of node", i) ||
            !bem::read_real(reader, bc_value[2 * i], "the y value of node", i)) {
            return false;
        }
        std::fprintf(output, "%2d \t %10.4f \t\t %2d \t %10.4f \t\t %2d\n", i, static_cast<double>(bc_value[2 * i - 1]),
                     code[2 * i - 1], static_cast<double>(bc_value[2 * i]), code[2 * i]);
    }
    return true;
}

bool read_interior(bem::InputReader& reader, const ProblemModel& model, InteriorVector& int_x, InteriorVector& int_y,
                   std::FILE* output) {
    // Without interior points the headings are left out as well, and int_x and int_y keep their
    // former contents.
    if (model.num_interior == 0) return true;
    std::fprintf(output, "\nInterior Point Coordinates\n");
    std::fprintf(output, "\nPoint \t   Xi \t  \t \t   Yi\n");
    for (int i = 1; i <= model.num_interior; ++i) {
        if (!bem::read_real(reader, int_x[i], "the x coordinate of interior point", i) ||
            !bem::read_real(reader, int_y[i], "the y coordinate of interior point", i)) {
            return false;
        }
        std::fprintf(output, "%2d \t %10.4f \t %10.4f\n", i, static_cast<double>(int_x[i]),
                     static_cast<double>(int_y[i]));
    }
    return true;
}

}  // namespace

cli::Refusal read_input(ProblemModel& model, std::FILE* input, std::FILE* output, InteriorVector& int_x,
                        InteriorVector& int_y, PointVector& point_x, PointVector& point_y, UnknownCodes& code,
                        UnknownVector& bc_value) {
    cli::TitleBuffer title;
    // The title has to be taken before the number reader starts, since its text is not data. The
    // line count returned here is passed on to the reader.
    const int line = cli::read_title(input, title);
    std::fprintf(output, "%s \n", title);
    std::fprintf(output, "Input \n");

    bem::InputReader reader = bem::start_reading(input, line);
    // The && chain fixes the order and stops at the first failure: the later readers depend on
    // counts that read_counts has already checked.
    const bool complete = read_counts(reader, model, output) && read_points(reader, model, point_x, point_y, output) &&
                          read_conditions(reader, model, code, bc_value, output) &&
                          read_interior(reader, model, int_x, int_y, output);
    if (!complete) return reader.refusal;
    // The rule row closes a complete echo; a refused input returns before it.
    cli::write_rule_row(output, "\n");
    return cli::accepted();
}

}  // namespace elastostatics
