/*
 * Turns the input file into the arrays the later stages work on, and writes each value back to the
 * output file as soon as it has been accepted. read_input handles the title, then gives
 * read_records a reader that carries both the position and any refusal. The counts come first
 * because they bound the loops and the array indexes that follow. Reading stops at the first bad
 * value, so the echo ends with the last complete record before it.
 */
#include "potential_constant/read_problem.hpp"

#include <cstdio>

#include "common/input_reader.hpp"

namespace potential_constant {
namespace {

// The last-node table, read and echoed. With two or more boundaries it must
// describe the points: strictly increasing and ending at N, so that every
// boundary owns at least one point and next_point closes each one.
bool read_last_nodes(bem::InputReader& in, std::FILE* out, ProblemCounts& counts) {
    const int n = counts.num_elements;
    const int count = counts.num_boundaries;
    for (int b = 1; b <= count; ++b) {
        short value = 0;
        // With fewer than two boundaries there is no split to check, so the entry is taken without
        // limits and only stored and echoed.
        if (count < 2) {
            if (!bem::read_integer(in, value, "the last node of boundary", b)) return false;
        } else {
            // Each boundary must start after the previous one and leave a point for each one still
            // to come. With N = 10 and three boundaries the first may end at 1 to 8; if it ends at
            // 4, the second may end at 5 to 9, and the third must end at 10.
            const int low = b == 1 ? 1 : counts.last_node[b - 1] + 1;
            const int high = n - (count - b);
            if (!bem::read_integer(in, value, "the last node of boundary", b, b == count ? n : low, high)) {
                return false;
            }
        }
        counts.last_node[b] = value;
        std::fprintf(out, "Last node on  boundary %2d = %2d \n", b, counts.last_node[b]);
    }
    return true;
}

bool read_records(const ProgramVariant& variant, bem::InputReader& in, std::FILE* out, ProblemCounts& counts,
                  PointVector& point_x, PointVector& point_y, InteriorVector& int_x, InteriorVector& int_y,
                  CodeArray& code, NodeVector& bc_value) {
    // These ranges keep the loops below inside the fixed-size arrays, which are filled from index
    // 1. At least one element is required, while zero interior points are allowed.
    if (!bem::read_integer(in, counts.num_elements, "the number of boundary elements", 0, 1, kMaxElements) ||
        !bem::read_integer(in, counts.num_interior, "the number of interior points", 0, 0, kMaxInteriorPoints)) {
        return false;
    }
    // Stays zero for a variant that does not read the count, which also skips the last-node table
    // below.
    counts.num_boundaries = 0;
    // Every boundary needs a point of its own.
    const int most_boundaries = counts.num_elements < kMaxBoundaries ? counts.num_elements : kMaxBoundaries;
    // The low limit lets zero and negative counts through; they are treated as no table at all.
    // Only the upper end is restricted.
    if (variant.reads_boundaries &&
        !bem::read_integer(in, counts.num_boundaries, "the number of boundaries", 0, -32768, most_boundaries)) {
        return false;
    }
    const int n = counts.num_elements;
    const int l = counts.num_interior;
    std::fprintf(out, variant.element_count_format, n);
    std::fprintf(out, variant.interior_count_format, l);

    if (counts.num_boundaries > 0) {
        std::fprintf(out, "Number of different Boundaries = %d \n \n", counts.num_boundaries);
        if (!read_last_nodes(in, out, counts)) return false;
    }

    std::fputs(variant.point_heading, out);
    for (int i = 1; i <= n; ++i) {
        if (!bem::read_real(in, point_x[i], "the x coordinate of point", i) ||
            !bem::read_real(in, point_y[i], "the y coordinate of point", i)) {
            return false;
        }
        // Printed only once both coordinates are in, so a point that is refused halfway leaves no
        // partial row in the echo.
        std::fprintf(out, "%2d %10.4f %10.4f \n", i, static_cast<double>(point_x[i]), static_cast<double>(point_y[i]));
    }

    std::fputs(variant.condition_heading, out);
    for (int i = 1; i <= n; ++i) {
        if (!bem::read_integer(in, code[i], "the code of node", i) ||
            !bem::read_real(in, bc_value[i], "the prescribed value of node", i)) {
            return false;
        }
        std::fprintf(out, variant.condition_row_format, i, code[i], static_cast<double>(bc_value[i]));
    }
    std::fputs(" \n \n", out);

    // Without interior points the heading is left out along with the rows.
    if (l != 0) {
        std::fputs(variant.interior_heading, out);
        for (int i = 1; i <= l; ++i) {
            if (!bem::read_real(in, int_x[i], "the x coordinate of interior point", i) ||
                !bem::read_real(in, int_y[i], "the y coordinate of interior point", i)) {
                return false;
            }
            std::fprintf(out, variant.interior_row_format, i, static_cast<double>(int_x[i]),
                         static_cast<double>(int_y[i]));
        }
    }
    cli::write_rule_row(out, " \n");
    return true;
}

}  // namespace

cli::Refusal read_input(const ProgramVariant& variant, ProblemCounts& counts, std::FILE* input, std::FILE* output,
                        PointVector& point_x, PointVector& point_y, InteriorVector& int_x, InteriorVector& int_y,
                        CodeArray& code, NodeVector& bc_value) {
    cli::TitleBuffer title;
    // The title has to be consumed first: the reader continues from the same file and starts with
    // the line number returned here.
    const int first_data_line = cli::read_title(input, title);
    std::fprintf(output, variant.title_format, title);
    bem::InputReader reader = bem::start_reading(input, first_data_line);
    // The helper reports only success or failure; the reason for a failure stays in the reader and
    // is handed on from there.
    if (!read_records(variant, reader, output, counts, point_x, point_y, int_x, int_y, code, bc_value)) {
        return reader.refusal;
    }
    return cli::accepted();
}

}  // namespace potential_constant
