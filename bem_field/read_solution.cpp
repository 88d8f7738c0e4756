/*
 * Rebuilds a solved boundary from a solution file in two steps. read_solution takes the title
 * line, which settles the program, its family and the number of values at an interior point;
 * read_rows needs the family and that number already set, and reads the numbers in file order.
 * When a read fails, the reason travels back in the reader's refusal and the boundary is left
 * partly filled. mark_exterior comes last, once all rows are in.
 */
#include "bem_field/read_solution.hpp"

#include <cstring>
#include <string>

#include "cli/dialogue.hpp"
#include "common/input_reader.hpp"
#include "problem_files/plane_stress.hpp"

namespace bem_field {
namespace {

using bem::kNoCapacity;

// The name must match one of the four in full. p is written only on a match.
bool program_named(const std::string& name, problem_files::Program& p) {
    for (problem_files::Program q : {problem_files::Program::pot_const, problem_files::Program::pot_multi,
                                     problem_files::Program::pot_linear, problem_files::Program::elastic2d}) {
        if (name == problem_files::program_name(q)) {
            p = q;
            return true;
        }
    }
    return false;
}

// Returns false at the first failure, with the reason in in.refusal. The element count n also
// serves as the upper limit for the number of boundaries.
bool read_rows(bem::InputReader& in, SolvedBoundary& b) {
    long n = 0, boundaries = 0;
    if (!bem::read_double(in, b.shear_modulus, "the shear modulus", 0) ||
        !bem::read_double(in, b.poisson_ratio, "Poisson's ratio", 0) ||
        !bem::read_count(in, n, "the number of elements", 0, 1, kNoCapacity) ||
        !bem::read_count(in, boundaries, "the number of boundaries", 0, 1, n)) {
        return false;
    }
    // Only the elastic family is held to these ranges: the potential programs write 0 0 here,
    // which the test on the shear modulus would refuse.
    if (b.family == Family::elastic && !(b.shear_modulus > 0.0 && b.poisson_ratio > -1.0 && b.poisson_ratio <= 0.5)) {
        in.refusal = cli::refuse(in.last_token_line, "expected the material of elastic2d, found %s", in.last_token);
        return false;
    }
    b.num_elements = static_cast<int>(n);
    b.num_boundaries = static_cast<int>(boundaries);
    const auto size = static_cast<size_t>(n);
    for (auto* v : {&b.x1, &b.y1, &b.x2, &b.y2, &b.u_first, &b.u_second, &b.q_first, &b.q_second}) v->resize(size);
    b.boundary.resize(size);
    // Where the four values of the current row go, in file order; set anew for each element. The
    // vectors already have their full size, so the addresses hold while the row is read.
    double* a[4] = {nullptr, nullptr, nullptr, nullptr};
    for (size_t j = 0; j < size; ++j) {
        const int e = static_cast<int>(j) + 1;
        long boundary = 0;
        a[0] = &b.u_first[j], a[1] = &b.u_second[j], a[2] = &b.q_first[j], a[3] = &b.q_second[j];
        if (!bem::read_count(in, boundary, "the boundary of element", e, 1, boundaries) ||
            !bem::read_double(in, b.x1[j], "the first x of element", e) ||
            !bem::read_double(in, b.y1[j], "the first y of element", e) ||
            !bem::read_double(in, b.x2[j], "the second x of element", e) ||
            !bem::read_double(in, b.y2[j], "the second y of element", e)) {
            return false;
        }
        for (double* v : a) {
            if (!bem::read_double(in, *v, "a boundary value of element", e)) return false;
        }
        // The file counts boundaries from 1, SolvedBoundary from 0: boundary 1 is stored as 0.
        b.boundary[j] = static_cast<int>(boundary) - 1;
    }
    if (b.family == Family::elastic) {
        // The elastic values are ux, uy, tx, ty of the node.
        b.ux = b.u_first;
        // These are copies: an elastic boundary read from a file holds the same numbers under both
        // sets of names.
        b.uy = b.u_second;
        b.tx = b.q_first;
        b.ty = b.q_second;
    }
    long l = 0, stride = 0;
    // The lower and upper limits are the same, so the file's stride must equal the one its family
    // calls for: 5 for elastic, 3 otherwise.
    if (!bem::read_count(in, l, "the number of interior points", 0, 0, kNoCapacity) ||
        !bem::read_count(in, stride, "the values of an interior point", 0, b.interior_stride, b.interior_stride)) {
        return false;
    }
    b.interior_x.resize(static_cast<size_t>(l));
    b.interior_y.resize(static_cast<size_t>(l));
    b.interior_values.resize(static_cast<size_t>(l * stride));
    for (size_t i = 0; i < static_cast<size_t>(l); ++i) {
        const int p = static_cast<int>(i) + 1;
        if (!bem::read_double(in, b.interior_x[i], "the x of interior point", p) ||
            !bem::read_double(in, b.interior_y[i], "the y of interior point", p)) {
            return false;
        }
        for (size_t c = 0; c < static_cast<size_t>(stride); ++c) {
            // Values lie point after point: with a stride of 5, value c = 2 of the third point (i
            // = 2) goes to index 12.
            if (!bem::read_double(in, b.interior_values[i * static_cast<size_t>(stride) + c],
                                  "a value of interior point", p)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

cli::Refusal read_solution(std::FILE* file, SolvedBoundary& b) {
    // Starts from an empty boundary, so nothing from an earlier use of b survives.
    b = SolvedBoundary{};
    cli::TitleBuffer title;
    const int line = cli::read_title(file, title);
    std::string heading = title;
    while (!heading.empty() && (heading.back() == '\n' || heading.back() == '\r')) heading.pop_back();
    // The mark is cut off the end first, because the rest of the line after the heading must be
    // exactly a program name.
    if (problem_files::marks_plane_stress(heading)) {
        b.plane_stress = true;
        heading.resize(heading.size() - std::strlen(problem_files::kPlaneStressMark));
    }
    const size_t prefix = std::strlen(kSolutionHeading);
    // The comparison must come first: a line shorter than the heading fails it, and substr, which
    // throws when it starts past the end, is then not reached.
    if (heading.compare(0, prefix, kSolutionHeading) != 0 || !program_named(heading.substr(prefix), b.program)) {
        return cli::refuse(1, "not a solution file of bem_solve: expected \"%sPROGRAM\"", kSolutionHeading);
    }
    b.family = family_of(b.program);
    // On a potential file the mark is accepted but has no effect.
    b.plane_stress = b.plane_stress && b.family == Family::elastic;
    b.interior_stride = b.family == Family::elastic ? 5 : 3;
    bem::InputReader reader = bem::start_reading(file, line);
    if (!read_rows(reader, b)) return reader.refusal;
    mark_exterior(b);
    return cli::accepted();
}

}  // namespace bem_field
