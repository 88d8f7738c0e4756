// The shorter ways of writing a description give the very file that the
// long way gives: a rectangle and a polygon's sides with conditions of
// their own, [parameters] in numbers and expressions, named conditions, a
// piece listed the wrong way round; and the relative margin of interior
// points, the refusals of these keys, the limits lifted for another solver.
#include <gtest/gtest.h>

#include <string>

#include "bem_prepare/prepare_problem.hpp"
#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

// The rectangle [0,4] x [0,2] as four lines, anticlockwise from the origin,
// with the counts and conditions given (the long way).
std::string four_lines(const std::string& head, const std::string c[4], const int n[4]) {
    const char* ends[] = {"[0, 0]", "[4, 0]", "[4, 2]", "[0, 2]"};
    std::string s = head + "[[boundary]]\n";
    for (int k = 0; k < 4; ++k)
        s += "[[boundary.piece]]\ntype = \"line\"\nfrom = " + std::string(ends[k]) + "\nto = " + ends[(k + 1) % 4] +
             "\nelements = " + std::to_string(n[k]) + "\n" + c[k] + "\n";
    return s;
}

// A refused description gives an empty string. Two refused ones would then compare equal, but the
// failed EXPECT in here still fails the test.
std::string file_of(const std::string& description) {
    const Prepared p = prepare(description);
    EXPECT_FALSE(p.refusal.refused) << p.refusal.line << ": " << p.refusal.text << "\n" << description;
    return p.file;
}

TEST(Schema, RectangleAndSidesGiveTheFileOfFourLines) {
    const std::string head = "program = \"pot_linear\"\ntitle = \"Plate\"\n";
    // In the order bottom, right, top, left. Top and bottom agree in count and condition, so the
    // short forms can leave both to the piece's own keys.
    const std::string c[4] = {"q = 0", "u = \"10*y\"", "q = 0", "u = 100"};
    const int n[4] = {8, 4, 8, 6};
    const std::string want = file_of(four_lines(head, c, n));
    ASSERT_FALSE(want.empty());
    // The piece's 8 and q = 0 hold for the bottom and top, which have no table here. The right
    // side is addressed by name and the left by its number, 4. Names go by position: even from (4,
    // 0) to (0, 2), the right side must be x = 4 and the elements must start at the origin.
    const std::string sides =
        "elements = 8\nq = 0\n[boundary.piece.side.right]\nelements = 4\nu = \"10*y\"\n"
        "[boundary.piece.side.4]\nelements = 6\nu = 100\n";
    // By corners (either pair, either order), by centre and size, as a polygon with named sides.
    for (const std::string shape :
         {"from = [0, 0]\nto = [4, 2]\n", "from = [4, 0]\nto = [0, 2]\n", "centre = [2, 1]\nsize = [4, 2]\n"})
        EXPECT_EQ(file_of(head + "[[boundary]]\n[[boundary.piece]]\ntype = \"rectangle\"\n" + shape + sides), want)
            << shape;
    // A polygon's sides are numbered from its first corner: 2 is x = 4, and wall, the fourth name,
    // is the closing side from (0, 2) to (0, 0). The sides named floor and roof have no table and
    // take the piece's keys.
    EXPECT_EQ(file_of(head + "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
                             "corners = [[0, 0], [4, 0], [4, 2], [0, 2]]\n"
                             "side_names = [\"floor\", \"right\", \"roof\", \"wall\"]\nelements = 8\nq = 0\n"
                             "[boundary.piece.side.2]\nelements = 4\nu = \"10*y\"\n"
                             "[boundary.piece.side.wall]\nelements = 6\nu = 100\n"),
              want);
    // Every side with its own condition: the piece gives none.
    EXPECT_EQ(file_of(head + "[[boundary]]\n[[boundary.piece]]\ntype = \"rectangle\"\nfrom = [0, 0]\nto = [4, 2]\n"
                             "elements = 8\n[boundary.piece.side.bottom]\nq = 0\n[boundary.piece.side.top]\nq = 0\n"
                             "[boundary.piece.side.right]\nelements = 4\nu = \"10*y\"\n"
                             "[boundary.piece.side.left]\nelements = 6\nu = 100\n"),
              want);
}

TEST(Schema, ParametersAndNamedConditionsGiveTheSameFile) {
    // A square of side 5 with a quarter disc of radius 1 cut from the corner at the origin. The
    // arc runs from 90 degrees down to 0, that is from (0, 1) to (1, 0), which joins the fourth
    // line to the first and keeps the region on the left.
    const std::string literal = R"toml(program = "elastic2d"
[material]
shear_modulus = 80000
poisson = 0.25
[[boundary]]
[[boundary.piece]]
type = "line"
from = [1, 0]
to = [5, 0]
elements = 6
tx = 0
uy = 0
[[boundary.piece]]
type = "line"
from = [5, 0]
to = [5, 5]
elements = 4
stress = { sxx = 100 }
[[boundary.piece]]
type = "line"
from = [5, 5]
to = [0, 5]
elements = 4
tx = 0
ty = 0
[[boundary.piece]]
type = "line"
from = [0, 5]
to = [0, 1]
elements = 6
ux = 0
ty = 0
[[boundary.piece]]
type = "arc"
centre = [0, 0]
radius = 1
start = 90
end = 0
elements = 8
tx = 0
ty = 0
[interior]
points = [[0.5, 1.5], [2.5, 2.5]]
)toml";
    // The formulas come to the literal values: w = 5 * 1 = 5, n + 2 = 6, 2*n = 8, pi/2 * 180/pi =
    // 90, w/2 = 2.5. The parameter a must come before w, which uses it; the other order is
    // refused, as RefusalsOfTheNewKeys shows. The condition free stands for tx = 0 and ty = 0 on
    // the top side and the arc.
    const std::string with_names = R"toml(program = "elastic2d"
[parameters]
a = 1
w = "5*a"
n = 4
S = 100
[material]
shear_modulus = "8e4"
poisson = "1/4"
[conditions.free]
tx = 0
ty = 0
[[boundary]]
[[boundary.piece]]
type = "line"
from = ["a", 0]
to = ["w", 0]
elements = "n + 2"
tx = 0
uy = 0
[[boundary.piece]]
type = "line"
from = ["w", 0]
to = ["w", "w"]
elements = "n"
stress = { sxx = "S" }
[[boundary.piece]]
type = "line"
from = ["w", "w"]
to = [0, "w"]
elements = "n"
condition = "free"
[[boundary.piece]]
type = "line"
from = [0, "w"]
to = [0, "a"]
elements = "n + 2"
ux = 0
ty = 0
[[boundary.piece]]
type = "arc"
centre = [0, 0]
radius = "a"
start = "pi/2 * 180/pi"
end = 0
elements = "2*n"
condition = "free"
[interior]
points = [["a/2", "1.5*a"], ["w/2", "w/2"]]
)toml";
    // Compared as text with no tolerance, so a formula's value has to be written just as the
    // literal is.
    EXPECT_EQ(file_of(with_names), file_of(literal));
}

TEST(Schema, APieceListedTheWrongWayRoundIsTurned) {
    const std::string c[4] = {"u = 0", "q = 0", "u = 1", "q = 0"};
    const int n[4] = {4, 2, 4, 2};
    const std::string head = "program = \"pot_const\"\n";
    const std::string right = four_lines(head, c, n);
    std::string wrong = right;
    // The third line (from [4, 2] to [0, 2]) written from [0, 2] to [4, 2].
    const std::size_t third = wrong.find("from = [4, 2]\nto = [0, 2]");
    // 25 is the length of the text found, 13 + 1 + 11 characters. If four_lines came to write its
    // points differently, find would give npos and replace would throw std::out_of_range, so the
    // test could not go on with an unchanged text.
    wrong.replace(third, 25, "from = [0, 2]\nto = [4, 2]");
    const Prepared p = prepare(wrong);
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    // Turning the piece shows in the notes only; the file must be the same as if it had been
    // listed the right way.
    EXPECT_EQ(p.file, file_of(right));
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_EQ(p.notes[0].line, 15);
    EXPECT_EQ(p.notes[0].text,
              "piece 3 of boundary 1 is listed the wrong way round; it is taken from (4, 2) to (0, 2), so that each "
              "piece starts where the one before it ends");
    // Two pieces the wrong way round are not guessed at.
    std::string two = wrong;
    // The third piece is still reversed in this copy, so now the second and third both run
    // backwards.
    two.replace(two.find("from = [4, 0]\nto = [4, 2]"), 25, "from = [4, 2]\nto = [4, 0]");
    const Prepared q = prepare(two);
    ASSERT_TRUE(q.refusal.refused);
    EXPECT_EQ(std::string(q.refusal.text),
              "boundary 1 does not close: piece 1 ends at (4, 0) but piece 2 starts at (4, 2)");
}

// The square [0,2]^2 with two elements of length 1 a side: a point at
// distance 0.4 from the side x = 0 is within half an element's length of
// it, one at 0.6 is not.
TEST(Schema, RelativeMarginDropsPointsNearerThanAFractionOfTheElement) {
    // No absolute margin is given, which is why the note below says "within 0"; the limit comes
    // from the factor alone, 0.5 * 1 = 0.5.
    const Prepared p = prepare(
        "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"rectangle\"\nfrom = [0, 0]\n"
        "to = [2, 2]\nelements = 2\nu = \"x\"\n[interior]\nrelative_margin = 0.5\n"
        "points = [[0.4, 1], [0.6, 1], [1, 1]]\n");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    // The dropped point is gone from the problem and the others keep their order, so (0.6, 1) is
    // now the first.
    ASSERT_EQ(p.problem.interior.size(), 2u);
    EXPECT_EQ(p.problem.interior[0].x, 0.6);
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_EQ(p.notes[0].text,
              "the list of interior points keeps 2 of 3 points; dropped as outside the region or within 0 of the "
              "boundary or 0.5 times an element's length of that element: (0.4, 1)");
}

TEST(Schema, RefusalsOfTheNewKeys) {
    const std::string square =
        "[[boundary]]\n[[boundary.piece]]\ntype = \"rectangle\"\nfrom = [0, 0]\n"
        "to = [2, 2]\nelements = 2\n";
    struct Case {
        const char* kind;
        std::string text;
        int line;
        std::string message;
    };
    // A message about a formula quotes it, then gives the parser's complaint or the value found,
    // as in "n" = 2.5. Naming one side as 1 and as bottom still counts as giving it twice, and the
    // line is that of the second table, 11. Where only side 1 has a condition, the other three
    // lack one and the piece's header is reported.
    const Case cases[] = {
        {"a parameter named x", "program = \"pot_const\"\n[parameters]\nx = 1\n" + square + "u = 0\n", 3,
         "the parameter \"x\" needs another name: letters, digits and _, starting with a letter, and not x, y, nx, "
         "ny or pi"},
        {"a parameter used before it is given",
         "program = \"pot_const\"\n[parameters]\nb = \"2*c\"\nc = 1\n" + square + "u = 0\n", 3,
         "expected the parameter b, a finite number, found \"2*c\", which does not parse: Unexpected token \"c\" "
         "found at position 2."},
        {"a formula in a coordinate that does not parse",
         "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [\"1 +\", 0]\n"
         "radius = 1\nelements = 8\nu = 0\n",
         5,
         "expected the centre of piece 1 of boundary 1, a point [x, y], found \"1 +\", which does not parse: "
         "Unexpected end of expression at position 4"},
        {"a count that is not whole",
         std::string("program = \"pot_const\"\n[parameters]\nn = 2.5\n") +
             "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 1\nelements = \"n\"\nu = "
             "0\n",
         9, "expected the element count of piece 1 of boundary 1, a whole number from 1 to 100000, found \"n\" = 2.5"},
        {"a condition not defined", "program = \"pot_const\"\n" + square + "condition = \"hot\"\n", 8,
         "piece 1 of boundary 1 names the condition \"hot\", which [conditions] does not define"},
        {"a named condition and a condition key",
         "program = \"pot_const\"\n[conditions.hot]\nu = 1\n" + square + "condition = \"hot\"\nu = 2\n", 11,
         "piece 1 of boundary 1 gives both \"condition\" and \"u\"; the named condition sets it"},
        {"a side that is not there", "program = \"pot_const\"\n" + square + "u = 0\n[boundary.piece.side.5]\nq = 0\n",
         9, "piece 1 of boundary 1 has no side \"5\" (its sides: 1 to 4, \"bottom\", \"right\", \"top\", \"left\")"},
        {"a side given twice",
         "program = \"pot_const\"\n" + square +
             "u = 0\n[boundary.piece.side.1]\nq = 0\n[boundary.piece.side.bottom]\nq = 1\n",
         11, "side 1 (bottom) of piece 1 of boundary 1 is given twice (also on line 9)"},
        {"a side without a condition when the piece has none",
         "program = \"pot_const\"\n" + square + "[boundary.piece.side.1]\nq = 0\n", 3,
         "piece 1 of boundary 1 needs \"u\" or \"q\""},
        {"a rectangle of no height",
         "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"rectangle\"\n"
         "from = [0, 1]\nto = [2, 1]\nelements = 2\nu = 0\n",
         6, "piece 1 of boundary 1: the corners from and to must differ in x and in y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Prepared p = prepare(c.text);
        ASSERT_TRUE(p.refusal.refused) << c.text;
        EXPECT_EQ(p.refusal.line, c.line) << c.text;
        EXPECT_EQ(std::string(p.refusal.text), c.message);
    }
}

// Another solver lifts the program's capacities: a triangle of 99,999
// elements is prepared, the crossing check taking time in proportion to
// the elements; bem_prepare's own limit stays.
TEST(Schema, ProgramLimitsLifted) {
    const std::string triangle =
        "program = \"pot_const\"\n[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
        "corners = [[0, 0], [1, 0], [0, 1]]\nelements = ";
    // prepare_problem is called directly, because prepare takes no options.
    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    bem_prepare::PrepareOptions lifted;
    // With the limits on, pot_const's 100 elements would already refuse the first text.
    lifted.program_limits = false;
    const cli::Refusal r =
        bem_prepare::prepare_problem(triangle + "33333\nu = 0\n", "t.toml", ".", problem, notes, lifted);
    ASSERT_FALSE(r.refused) << r.text;
    ASSERT_EQ(problem.boundaries.size(), 1u);
    EXPECT_EQ(problem.boundaries[0].size(), 99999u);
    // One more element a side makes 66668 after two sides and 100002 after three, so side 3 is
    // named. The problem still holds the first call's 99999 elements, which must not enter the new
    // total.
    const cli::Refusal more =
        bem_prepare::prepare_problem(triangle + "33334\nu = 0\n", "t.toml", ".", problem, notes, lifted);
    ASSERT_TRUE(more.refused);
    EXPECT_EQ(std::string(more.text),
              "side 3 of piece 1 of boundary 1 asks for 33334 elements, which brings the boundaries to 100002; "
              "bem_prepare makes at most 100000 elements in all");
}

}  // namespace
}  // namespace bem_prepare_test
