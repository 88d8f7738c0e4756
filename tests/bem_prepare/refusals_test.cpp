// Each kind of bad description gets its message, on the line it is about.
// The texts are built from a square with one element count and one
// condition, lines 1 to 7, so that the lines can be counted by eye.
#include <gtest/gtest.h>

#include <string>

#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

// Lines 1-7: the program, a polygon [0,2]^2 with `elements` a side and
// `condition`; `more` follows from line 8 on.
std::string square(const std::string& program, const std::string& condition, const std::string& more = "",
                   const std::string& elements = "2") {
    return "program = \"" + program +
           "\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
           "corners = [[0, 0], [2, 0], [2, 2], [0, 2]]\nelements = " +
           elements + "\n" + condition + "\n" + more;
}

// A circle at (cx, cy) of radius r as a boundary of its own: 7 lines.
std::string circle(const std::string& cx, const std::string& cy, const std::string& r,
                   const std::string& condition = "q = 0") {
    return "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [" + cx + ", " + cy + "]\nradius = " + r +
           "\nelements = 8\n" + condition + "\n";
}

// Added to elastic2d texts that test something else, since elastic2d without this table is refused
// for that alone.
const std::string kElasticMaterial = "[material]\nshear_modulus = 1\npoisson = 0.3\n";

struct Case {
    // Shown by SCOPED_TRACE when a check fails, to tell which row it was.
    const char* kind;
    std::string text;
    int line;
    std::string message;
};

// One refusal comes back for each text, so where a text has two faults the order of the checks
// matters: the row with "elments" gives no condition either, yet the unknown key must be what is
// reported.
TEST(Refusals, EachKindWithItsLineAndMessage) {
    const std::string lines3 =  // a triangle of three lines whose third does not start where the second ends
        "program = \"pot_const\"\n[[boundary]]\n"
        "[[boundary.piece]]\ntype = \"line\"\nfrom = [0, 0]\nto = [1, 0]\nelements = 2\nu = 1\n"
        "[[boundary.piece]]\ntype = \"line\"\nfrom = [1, 0]\nto = [0, 1]\nelements = 2\nu = 1\n"
        "[[boundary.piece]]\ntype = \"line\"\nfrom = [0, 1.5]\nto = [0, 0]\nelements = 2\nu = 1\n";
    const Case cases[] = {
        {"TOML syntax", "program = \"pot_const\ntitle = 1\n", 1,
         "Error while parsing string: unescaped control characters other than TAB (U+0009) are explicitly prohibited"},
        {"unknown key at the top", "titel = \"x\"\n" + square("pot_const", "u = 0"), 1,
         "unknown key \"titel\" in the description (known there: program, title, exterior, neighbour_ratio, material, "
         "boundary, geometry, curve, interior, parameters, conditions)"},
        {"unknown key in a piece", square("pot_const", "elments = 3"), 7,
         "unknown key \"elments\" in piece 1 of boundary 1 (a polygon)"},
        {"condition of the other kind of program", square("elastic2d", "u = 0", kElasticMaterial), 7,
         "piece 1 of boundary 1 gives \"u\", but elastic2d takes ux or tx, uy or ty, or stress"},
        {"unknown program", square("pot_konst", "u = 0"), 1,
         "expected the program, pot_const, pot_multi, pot_linear or elastic2d, found \"pot_konst\""},
        {"no condition", square("pot_const", ""), 3, "piece 1 of boundary 1 needs \"u\" or \"q\""},
        {"two conditions", square("pot_const", "u = 0\nq = 1"), 8,
         "piece 1 of boundary 1 gives both \"u\" and \"q\"; give one"},
        {"elastic2d with one direction only", square("elastic2d", "tx = 0", kElasticMaterial), 3,
         "piece 1 of boundary 1 needs \"uy\" or \"ty\""},
        {"a count that is not whole", square("pot_const", "u = 0", "", "2.5"), 6,
         "expected the element count of piece 1 of boundary 1, a whole number from 1 to 100000, found 2.5"},
        {"an expression that does not parse", square("pot_const", "u = \"y +* 2\""), 7,
         "the expression \"y +* 2\" of u does not parse: Unexpected operator \"*\" found at position 3"},
        {"an expression that is not finite", square("pot_const", "u = \"1/(x-0.5)\""), 7,
         "the expression \"1/(x-0.5)\" of u is not finite at (0.5, 0): inf"},
        {"a boundary that does not close", lines3, 15,
         "boundary 1 does not close: piece 2 ends at (0, 1) but piece 3 starts at (0, 1.5)"},
        {"pieces that cross", square("pot_multi", "u = 0", circle("2", "1", "0.5")), 9,
         "piece 1 of boundary 2 crosses side 2 of piece 1 of boundary 1 near (2, 0.5)"},
        {"a hole outside the outer boundary", square("pot_multi", "u = 0", circle("4", "4", "0.5")), 8,
         "boundary 2 lies outside boundary 1, the outer boundary; a hole must lie inside it"},
        {"a boundary inside a hole", square("pot_multi", "u = 0", circle("1", "1", "0.8") + circle("1", "1", "0.2")),
         15, "boundary 3 lies inside boundary 2, a hole; the region must be one piece with holes"},
        {"more elements than the program takes", square("pot_const", "u = 0", "", "26"), 3,
         "side 4 of piece 1 of boundary 1 asks for 26 elements, which brings the boundaries to 104; pot_const takes "
         "at most 100 elements"},
        {"more interior points than the program takes",
         square("pot_const", "u = 0", "[interior]\ngrid = { from = [0.5, 0.5], to = [1.5, 1.5], nx = 7, ny = 3 }\n"), 9,
         "pot_const takes at most 20 interior points, 21 remain after dropping"},
        {"a hole for pot_const", square("pot_const", "u = 0", circle("1", "1", "0.5")), 8,
         "pot_const takes one boundary, this description has 2 (pot_multi takes holes)"},
        {"six boundaries",
         square("pot_multi", "u = 0",
                circle("0.5", "0.5", "0.2") + circle("1.5", "0.5", "0.2") + circle("0.5", "1.5", "0.2") +
                    circle("1.5", "1.5", "0.2") + circle("1", "1", "0.2")),
         36, "pot_multi takes at most 5 boundaries, this description has 6"},
        {"elastic2d without a material", square("elastic2d", "tx = 0\nty = 0"), 1,
         "elastic2d needs a [material] table with shear_modulus and poisson"},
        {"Poisson's ratio out of range",
         square("elastic2d", "tx = 0\nty = 0", "[material]\nshear_modulus = 1\npoisson = 0.6\n"), 11,
         "expected Poisson's ratio, a number above -1 and at most 0.5, found 0.6"},
        {"grading steeper than the neighbour rule", square("pot_const", "u = 0\ngrade = \"both\"\nratio = 3"), 3,
         "piece 1 of boundary 1 is graded by a ratio of 3, more than the neighbour ratio 2; lower the ratio or set "
         "neighbour_ratio"},
        {"a circle with other pieces",
         "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\n"
         "radius = 1\nelements = 8\nu = 0\n[[boundary.piece]]\ntype = \"line\"\nfrom = [1, 0]\nto = [2, 0]\n"
         "elements = 1\nu = 0\n",
         3, "piece 1 of boundary 1 is a circle, a whole boundary; give it a [[boundary]] of its own"},
        {"an arc through three points on a line",
         "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"arc\"\nfrom = [0, 0]\n"
         "through = [1, 1]\nto = [2, 2]\nelements = 4\nu = 0\n[[boundary.piece]]\ntype = \"line\"\nfrom = [2, 2]\n"
         "to = [0, 0]\nelements = 4\nu = 0\n",
         3, "piece 1 of boundary 1: the points from, through and to lie on one line (or two coincide)"},
        {"an exterior problem of two boundaries",
         "exterior = true\n" + square("pot_multi", "u = 0", circle("1", "1", "0.5")), 9,
         "an exterior problem has one boundary; this description has 2"},
#ifdef BEM_HAVE_GMSH
        {"a geometry file that is not there", "program = \"pot_const\"\ngeometry = \"none.geo\"\n[curve.a]\nu = 0\n", 2,
         "cannot open the geometry file \"none.geo\""},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Prepared p = prepare(c.text);
        // ASSERT leaves the whole test, so a text that is accepted keeps the later rows from
        // running; the line and text mean nothing without a refusal. The two checks below let the
        // loop go on.
        ASSERT_TRUE(p.refusal.refused) << c.text;
        EXPECT_EQ(p.refusal.line, c.line) << c.text;
        // The whole text is compared, so rewording a message, or changing a limit it quotes, means
        // changing its row too.
        EXPECT_EQ(std::string(p.refusal.text), c.message);
    }
}

}  // namespace
}  // namespace bem_prepare_test
