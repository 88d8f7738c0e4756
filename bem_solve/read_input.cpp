/*
 * Reads the input file of each program token by token, in the fixed order of that program's
 * format. read_input takes the title, picks the reader of the family, and afterwards lets
 * set_boundaries derive the boundary ranges. The helpers return false to stop the reading at once,
 * and the reason travels in the InputReader's refusal, which read_input returns. The array sizes
 * follow from the counts at the head of the file, so these must be read before any table.
 */
#include "bem_solve/read_input.hpp"

#include <cstdio>

#include "cli/dialogue.hpp"
#include "common/input_reader.hpp"

namespace bem_solve {
namespace {

using bem::InputReader;
using bem::kNoCapacity;

// Reads through a short and widens it. Without explicit bounds the whole 16-bit range is accepted,
// since any code above 0 prescribes the flux and any other the potential.
bool read_code(InputReader& in, int& code, const char* what, int index, int low = -32768, int high = 32767) {
    short value = 0;
    if (!bem::read_integer(in, value, what, index, low, high)) return false;
    code = value;
    return true;
}

// Sizes both arrays from n first, then fills them pair by pair. The index passed on is 1-based,
// for the messages.
bool read_points(InputReader& in, Problem& p, long n) {
    p.x.resize(static_cast<size_t>(n));
    p.y.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!bem::read_double(in, p.x[static_cast<size_t>(i)], "the x coordinate of point", i + 1) ||
            !bem::read_double(in, p.y[static_cast<size_t>(i)], "the y coordinate of point", i + 1)) {
            return false;
        }
    }
    return true;
}

bool read_interior(InputReader& in, Problem& p, long l) {
    p.int_x.resize(static_cast<size_t>(l));
    p.int_y.resize(static_cast<size_t>(l));
    for (int i = 0; i < l; ++i) {
        if (!bem::read_double(in, p.int_x[static_cast<size_t>(i)], "the x coordinate of interior point", i + 1) ||
            !bem::read_double(in, p.int_y[static_cast<size_t>(i)], "the y coordinate of interior point", i + 1)) {
            return false;
        }
    }
    return true;
}

// pot_multi's table: with two or more boundaries it rises strictly and ends
// at N, so that every boundary owns a point.
bool read_rising_last_nodes(InputReader& in, Problem& p, long n) {
    const long count = p.num_boundaries_read;
    p.last_node_read.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    for (long b = 1; b <= count; ++b) {
        long value = 0;
        // A single boundary covers all points whatever its entry says, so the value is kept as
        // read and checked against the 16-bit range alone.
        if (count < 2) {
            if (!bem::read_count(in, value, "the last node of boundary", static_cast<int>(b), -32768, 32767)) {
                return false;
            }
        } else {
            // Each entry must exceed the one before and leave a point for every boundary still to
            // come. With n = 10 and three boundaries the first may be 1 to 8; after a 4 the second
            // may be 5 to 9; the last must be 10. The range is never empty because read_constant
            // holds the count to at most n.
            const long low = b == 1 ? 1 : p.last_node_read[static_cast<size_t>(b - 2)] + 1;
            const long high = n - (count - b);
            if (!bem::read_count(in, value, "the last node of boundary", static_cast<int>(b), b == count ? n : low,
                                 high)) {
                return false;
            }
        }
        p.last_node_read[static_cast<size_t>(b - 1)] = value;
    }
    return true;
}

// The order is elements, interior points, the boundary count and its table for pot_multi, points,
// one code and value a node, then the interior points.
bool read_constant(InputReader& in, Problem& p, bool reads_boundaries) {
    long n = 0, l = 0, b = 0;
    if (!bem::read_count(in, n, "the number of boundary elements", 0, 1, kNoCapacity) ||
        !bem::read_count(in, l, "the number of interior points", 0, 0, kNoCapacity)) {
        return false;
    }
    // At most n, as every boundary needs a point. Zero and negative counts pass, read no table and
    // mean one boundary.
    if (reads_boundaries && !bem::read_count(in, b, "the number of boundaries", 0, -kNoCapacity, n)) return false;
    p.num_boundaries_read = static_cast<int>(b);
    if (b > 0 && !read_rising_last_nodes(in, p, n)) return false;
    if (!read_points(in, p, n)) return false;
    p.code.resize(static_cast<size_t>(n));
    p.value.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!read_code(in, p.code[static_cast<size_t>(i)], "the code of node", i + 1) ||
            !bem::read_double(in, p.value[static_cast<size_t>(i)], "the prescribed value of node", i + 1)) {
            return false;
        }
    }
    return read_interior(in, p, l);
}

// Each element has a code and value for both its ends, stored side by side: element e = 2 fills
// entries 4 and 5. Codes are held to 0 or 1 here, unlike those of the constant elements.
bool read_linear(InputReader& in, Problem& p) {
    long n = 0, l = 0;
    if (!bem::read_count(in, n, "the number of boundary elements", 0, 3, kNoCapacity) ||
        !bem::read_count(in, l, "the number of interior points", 0, 0, kNoCapacity) || !read_points(in, p, n)) {
        return false;
    }
    p.code.resize(static_cast<size_t>(2 * n));
    p.value.resize(static_cast<size_t>(2 * n));
    for (int e = 0; e < n; ++e) {
        const auto first = 2 * static_cast<size_t>(e);
        if (!read_code(in, p.code[first], "the first-end code of element", e + 1, 0, 1) ||
            !bem::read_double(in, p.value[first], "the first-end value of element", e + 1) ||
            !read_code(in, p.code[first + 1], "the second-end code of element", e + 1, 0, 1) ||
            !bem::read_double(in, p.value[first + 1], "the second-end value of element", e + 1)) {
            return false;
        }
    }
    return read_interior(in, p, l);
}

bool read_elastic(InputReader& in, Problem& p) {
    long n = 0, l = 0, b = 0;
    if (!bem::read_count(in, n, "the number of boundary elements", 0, 1, kNoCapacity) ||
        !bem::read_count(in, l, "the number of interior points", 0, 0, kNoCapacity) ||
        !bem::read_count(in, b, "the number of boundaries", 0, -kNoCapacity, n)) {
        return false;
    }
    p.num_boundaries_read = static_cast<int>(b);
    // Two boundaries still read five entries, seven read seven. Reading fewer than the file holds
    // would take leftover entries for the shear modulus.
    const long count = b > 5 ? b : 5;
    p.last_node_read.assign(static_cast<size_t>(count), 0);
    // The range is left wide because entries past the boundaries in use are ignored; those in use
    // are checked together below.
    for (long k = 1; k <= count; ++k) {
        if (!bem::read_count(in, p.last_node_read[static_cast<size_t>(k - 1)], "the last node of boundary",
                             static_cast<int>(k), -kNoCapacity, kNoCapacity - 1)) {
            return false;
        }
    }
    if (b >= 2) {
        // Starting from 0 makes the first entry at least 1, and after the loop previous holds the
        // last entry in use. With n = 10 and two boundaries, 4 10 passes, while 10 10 and 4 9 are
        // refused.
        long previous = 0;
        bool rising = true;
        for (long k = 0; k < b; ++k) {
            if (p.last_node_read[static_cast<size_t>(k)] <= previous) rising = false;
            previous = p.last_node_read[static_cast<size_t>(k)];
        }
        if (!rising || previous != n) {
            std::string found;
            // Stops adding entries once the text reaches 200 characters, which keeps the message
            // short for a long table.
            for (long k = 0; k < b && found.size() < 200; ++k) {
                found += " " + std::to_string(p.last_node_read[static_cast<size_t>(k)]);
            }
            // The tokens were read without error, so the refusal has to be set here; a bare false
            // would leave read_input without this reason.
            in.refusal = cli::refuse(in.last_token_line,
                                     "expected the last nodes of the %ld boundaries to increase and end at node %ld, "
                                     "found%s",
                                     b, n, found.c_str());
            return false;
        }
    }
    if (!bem::read_double(in, p.shear_modulus, "the shear modulus", 0)) return false;
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(p.shear_modulus > 0.0)) {
        in.refusal =
            cli::refuse(in.last_token_line, "expected the shear modulus, a positive number, found %s", in.last_token);
        return false;
    }
    if (!bem::read_double(in, p.poisson_ratio, "Poisson's ratio", 0)) return false;
    // The lower bound is excluded and 0.5 is allowed. A NaN fails this form of the test too.
    if (!(p.poisson_ratio > -1.0 && p.poisson_ratio <= 0.5)) {
        in.refusal = cli::refuse(
            in.last_token_line, "expected Poisson's ratio, a number above -1 and at most 0.5, found %s", in.last_token);
        return false;
    }
    if (!read_points(in, p, n)) return false;
    p.code.resize(static_cast<size_t>(2 * n));
    p.value.resize(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        // Node i owns entries 2i and 2i+1, x before y, matching the two unknowns a node has.
        const auto k = 2 * static_cast<size_t>(i);
        if (!read_code(in, p.code[k], "the x code of node", i + 1) ||
            !bem::read_double(in, p.value[k], "the x value of node", i + 1) ||
            !read_code(in, p.code[k + 1], "the y code of node", i + 1) ||
            !bem::read_double(in, p.value[k + 1], "the y value of node", i + 1)) {
            return false;
        }
    }
    return read_interior(in, p, l);
}

}  // namespace

// The table holds 1-based last nodes, so the entry of the boundary before is already the 0-based
// first point of the next. Entries 4 and 7 give the ranges 0 to 3 and 4 to 6. The points must be
// filled in beforehand, and with two or more boundaries the table needs at least
// num_boundaries_read entries; with fewer it is not read.
void set_boundaries(Problem& p) {
    const int n = num_elements(p);
    p.first.clear();
    p.last.clear();
    if (p.num_boundaries_read <= 1) {
        p.first.push_back(0);
        p.last.push_back(n - 1);
        return;
    }
    for (int b = 0; b < p.num_boundaries_read; ++b) {
        p.first.push_back(b == 0 ? 0 : static_cast<int>(p.last_node_read[static_cast<size_t>(b - 1)]));
        p.last.push_back(static_cast<int>(p.last_node_read[static_cast<size_t>(b)]) - 1);
    }
}

cli::Refusal read_input(Program program, std::FILE* input, Problem& problem) {
    problem = Problem{};
    problem.program = program;
    cli::TitleBuffer title;
    // read_title takes the title line off the stream and tells the reader which line the data
    // start on, so that refusals name the right line.
    const int first_data_line = cli::read_title(input, title);
    problem.title = title;
    InputReader reader = bem::start_reading(input, first_data_line);
    bool ok = false;
    switch (family_of(program)) {
        case Family::constant_potential: ok = read_constant(reader, problem, program == Program::pot_multi); break;
        case Family::linear_potential: ok = read_linear(reader, problem); break;
        case Family::elastic: ok = read_elastic(reader, problem); break;
    }
    if (!ok) return reader.refusal;
    // Done once the family's reader has accepted the table, as the entries are used as indices
    // without another check.
    set_boundaries(problem);
    return cli::accepted();
}

}  // namespace bem_solve
