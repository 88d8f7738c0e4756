// A prepared file for each program at its full capacity (elements,
// boundaries, interior points) is accepted by the program, refusal checks
// and all, and solved; one element or one point more is refused by
// bem_prepare with the program's capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

using problem_files::Program;

// The rectangle [0,10] x [0,8] as four line pieces with the given counts;
// the bottom and the other sides take `held` and `free` conditions.
std::string rectangle(const std::vector<int>& counts, const std::string& held, const std::string& free) {
    const char* ends[] = {"[0, 0]", "[10, 0]", "[10, 8]", "[0, 8]"};
    std::string s = "[[boundary]]\n";
    for (int k = 0; k < 4; ++k)
        s += "[[boundary.piece]]\ntype = \"line\"\nfrom = " + std::string(ends[k]) + "\nto = " + ends[(k + 1) % 4] +
             "\nelements = " + std::to_string(counts[static_cast<std::size_t>(k)]) + "\n" + (k == 0 ? held : free) +
             "\n";
    return s;
}

std::string hole(double cx, double cy, int count, const std::string& condition) {
    return "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [" + std::to_string(cx) + ", " +
           std::to_string(cy) + "]\nradius = 0.8\nelements = " + std::to_string(count) + "\n" + condition + "\n";
}

// nx x 4 points over the rectangle, at least 1.1 from every hole centre.
std::string interior(int nx) {
    return "[interior]\ngrid = { from = [1, 1], to = [9, 7], nx = " + std::to_string(nx) + ", ny = 4 }\n";
}

struct Full {
    Program program;
    std::string head, boundaries;
    std::size_t elements;
};

TEST(Capacity, FullCapacityIsAcceptedAndOneMoreIsRefused) {
    const std::string u = "u = \"x\"", q = "q = \"nx\"";
    const std::string held = "ux = 0\nuy = 0", free = "tx = 0\nty = 0", pulled = "tx = \"ny\"\nty = 0";
    const std::string material = "[material]\nshear_modulus = 1\npoisson = 0.3\n";
    // Holes about (2, 2), (8, 2), (2, 6) and (8, 6): clear of the grids below.
    auto holes = [](const std::vector<int>& counts, const std::string& c) {
        return hole(2, 2, counts[0], c) + hole(8, 2, counts[1], c) + hole(2, 6, counts[2], c) +
               hole(8, 6, counts[3], c);
    };
    const Full cases[] = {
        {Program::pot_const, "program = \"pot_const\"\n", rectangle({25, 25, 25, 25}, u, q), 100},
        {Program::pot_multi, "program = \"pot_multi\"\n",
         rectangle({15, 15, 15, 15}, u, q) + holes({10, 10, 10, 10}, q), 100},
        {Program::pot_linear, "program = \"pot_linear\"\n", rectangle({20, 20, 20, 20}, u, q), 80},
        {Program::elastic2d, "program = \"elastic2d\"\n",
         rectangle({5, 5, 5, 5}, held, pulled) + holes({6, 8, 8, 8}, free) + material, 50},
    };
    for (const Full& c : cases) {
        SCOPED_TRACE(problem_files::program_name(c.program));
        const Prepared p = prepare(c.head + c.boundaries + interior(5));
        ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
        ASSERT_EQ(p.problem.interior.size(), 20u);
        const auto rows = solve(c.program, p.file);
        EXPECT_EQ(rows.size(), c.elements + (problem_files::elastic(c.program) ? 40u : 20u));

        const Prepared more_points = prepare(c.head + c.boundaries + interior(6));
        ASSERT_TRUE(more_points.refusal.refused);
        EXPECT_EQ(std::string(more_points.refusal.text),
                  std::string(problem_files::program_name(c.program)) +
                      " takes at most 20 interior points, 24 remain after dropping");
        // One more element on the left side (the fourth piece of the rectangle).
        std::string bigger = c.boundaries;
        const std::size_t left = bigger.find("elements = ", bigger.find("from = [0, 8]"));
        const std::size_t digits = left + 11;
        const std::size_t end = bigger.find('\n', digits);
        bigger.replace(digits, end - digits, std::to_string(std::stoi(bigger.substr(digits, end - digits)) + 1));
        const Prepared more_elements = prepare(c.head + bigger + interior(5));
        ASSERT_TRUE(more_elements.refusal.refused);
        // Refused from the counts, at the piece that goes past the capacity:
        // the last one listed, as the others are full.
        const std::string text = c.head + bigger;
        const std::size_t last_piece = text.rfind("[[boundary.piece]]");
        EXPECT_EQ(more_elements.refusal.line,
                  1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(last_piece), '\n'));
        EXPECT_NE(std::string(more_elements.refusal.text)
                      .find("which brings the boundaries to " + std::to_string(c.elements + 1) + "; " +
                            problem_files::program_name(c.program) + " takes at most " + std::to_string(c.elements) +
                            " elements"),
                  std::string::npos)
            << more_elements.refusal.text;
    }
}

}  // namespace
}  // namespace bem_prepare_test
