// The four input layouts, each written by hand from the programs' READMEs,
// against the writers fed a plain description.
#include "problem_files/input_file.hpp"

#include <gtest/gtest.h>

namespace problem_files {
namespace {

// The hole runs clockwise against the counterclockwise square, and the two boundaries have 4 + 3 =
// 7 nodes. The conditions stay empty for the caller to fill, as their number depends on the
// program.
ProblemDescription square_with_triangle_hole(Program program) {
    ProblemDescription d;
    d.program = program;
    d.title = "Square, hole";
    d.boundaries = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 2}, {2, 1}}};
    d.interior = {{3, 3.5}};
    return d;
}

TEST(InputFile, ConstantElementsWithAndWithoutTheLastNodeTable) {
    ProblemDescription d = square_with_triangle_hole(Program::pot_multi);
    // 0.1 * 3 is 0.30000000000000004 in double, so the expected "0 0.3" holds only if the writer
    // rounds.
    for (int k = 0; k < 7; ++k) d.conditions.push_back({k < 4 ? 0 : 1, k < 4 ? 0.1 * k : -2.5});
    EXPECT_EQ(input_file(d),
              "Square, hole\n7 1 2\n4\n7\n"
              "0 0\n4 0\n4 4\n0 4\n1 1\n1 2\n2 1\n"
              "0 0\n0 0.1\n0 0.2\n0 0.3\n1 -2.5\n1 -2.5\n1 -2.5\n"
              "3 3.5\n");
    d.program = Program::pot_const;
    d.boundaries.pop_back();
    // Without the hole 4 nodes remain, so the conditions are cut to one for each of them.
    d.conditions.resize(4);
    d.interior.clear();
    EXPECT_EQ(input_file(d), "Square, hole\n4 0\n0 0\n4 0\n4 4\n0 4\n0 0\n0 0.1\n0 0.2\n0 0.3\n");
}

TEST(InputFile, LinearElementsTakeBothEndsOnALine) {
    ProblemDescription d;
    d.program = Program::pot_linear;
    d.title = "Triangle";
    d.boundaries = {{{0, 0}, {1, 0}, {0, 1}}};
    // Two conditions per element, first end then second: the third and fourth entries form the
    // line "1 0.5  1 0.25".
    d.conditions = {{0, 1}, {0, 2}, {1, 0.5}, {1, 0.25}, {0, 3}, {1, 1e-10}};
    EXPECT_EQ(input_file(d), "Triangle\n3 0\n0 0\n1 0\n0 1\n0 1  0 2\n1 0.5  1 0.25\n0 3  1 1e-10\n");
}

TEST(InputFile, ElasticHasFiveLastNodesAndTheMaterial) {
    ProblemDescription d = square_with_triangle_hole(Program::elastic2d);
    d.shear_modulus = 80000;
    d.poisson = 0.25;
    for (int k = 0; k < 7; ++k) d.conditions.insert(d.conditions.end(), {{0, 0}, {1, 1.0 / 3.0}});
    const std::string text = input_file(d);
    // Two boundaries fill the first two of the five places, and the last node, 7, is repeated in
    // the rest.
    EXPECT_EQ(text.substr(0, text.find("0 0\n4 0")), "Square, hole\n7 1 2\n4 7 7 7 7\n80000 0.25\n");
    EXPECT_NE(text.find("\n2 1\n0 0  1 0.333333333\n"), std::string::npos);  // nine digits
    EXPECT_EQ(text.substr(text.size() - 25), "0 0  1 0.333333333\n3 3.5\n");
}

}  // namespace
}  // namespace problem_files
