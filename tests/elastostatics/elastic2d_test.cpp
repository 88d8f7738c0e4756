// elastic2d run as a user runs it: the dialogue on standard input, the
// files in a working directory of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "elastostatics/element_geometry.hpp"
#include "tests/support/program_runner.hpp"

namespace {

// Runs the elastic2d program on small plane-elasticity problems and compares its exit status,
// console text, standard error and report file with what is expected. Most tests take the input
// text of one small square, edit it with string helpers, run it through one wrapper and compare
// the report with a stored one or with that of another run. Edits that should leave the solution
// alone are checked by making the same change to the expected report. A parameterised suite covers
// refused inputs, among them points placed exactly on an integration point, whose coordinates come
// from the program's own geometry code.
const std::string kProgramPath = ELASTIC2D_PATH;
const std::string kData = ELASTOSTATICS_TEST_DATA;

// The whole of standard output for a run that gets past both prompts, whether it succeeds or is
// refused. Tests compare it for equality, so any extra progress or error text on standard output
// fails them; the singular run appends its message to this.
const std::string kConsole =
    "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n"
    "\nEnter the name of the input file:"
    "\nEnter the name of the output file:";

using Outcome = bem_test::InputRun;

// The answers are the two lines typed at the prompts, input name and then output name. The result
// holds the process outcome in run and the text of the report in output.
Outcome run_with(const std::string& input_text, const std::string& answers = "in.dat\nout.txt\n") {
    return bem_test::run_on_input(kProgramPath, input_text, answers);
}

// Changes the first occurrence only, so the pattern must be long enough to be unique up to that
// point. A missing pattern records a failure but the test goes on with the text unchanged; the
// check before replace is needed because replacing at npos would throw.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Text from the first line that starts with `from` (inclusive) to the first
// one after it that starts with `to` (exclusive), or to the end.
std::string cut(const std::string& text, const std::string& from, const std::string& to) {
    // The search matches anywhere, so callers begin the pattern with a newline to tie it to the
    // start of a line; that newline is removed as well. If the pattern is missing, the failure is
    // recorded and the whole text comes back.
    const std::size_t a = text.find(from);
    EXPECT_NE(a, std::string::npos) << from;
    const std::size_t b = to.empty() ? std::string::npos : text.find(to, a);
    return text.substr(0, a) + (b == std::string::npos ? std::string() : text.substr(b));
}

const std::string& small_square() {
    // Read once, on first use, then shared by the tests; they edit copies, as replaced takes its
    // text by value.
    static const std::string text = bem_test::read_file(kData + "/small_square.inp");
    return text;
}

TEST(Elastic2d, ConformanceSamplesAreReproducedByteForByte) {
    const std::string dir = bem_test::conformance_dir();
    // Missing samples fail the test and end it here, so an incomplete checkout cannot pass
    // unnoticed.
    if (dir.empty()) FAIL() << "the conformance samples are missing from tests/conformance";
    for (const char* name : {"elastic2d_tension_displ", "elastic2d_tension_mixed"}) {
        const std::string base = dir + "/" + name;
        const Outcome o = run_with(bem_test::read_file(base + ".inp"));
        EXPECT_EQ(o.run.exit_status, 0) << name;
        EXPECT_EQ(o.run.err, "") << name;
        EXPECT_EQ(o.run.out, bem_test::read_file(base + ".console")) << name;
        EXPECT_EQ(o.output, bem_test::read_file(base + ".out")) << name;
    }
}

TEST(Elastic2d, SmallProblemGivesTheCheckedReport) {
    const Outcome o = run_with(small_square());
    EXPECT_EQ(o.run.exit_status, 0);
    EXPECT_EQ(o.run.out, kConsole);
    // One node per side: the displacements prescribed at (1, 0) in y and at
    // (0, 1) in x leave the rotation about (1, 1) free; interior point 2 lies
    // 0.5 from the top element of length 2. Both are diagnosed.
    EXPECT_EQ(o.run.err,
              "elastic2d: in.dat: warning: interior point 2 (0.5, 1.5) lies 0.5 from element 3, closer than half "
              "its length 2: the four-point rule is not accurate there (bem_field evaluates points near the "
              "boundary accurately)\n"
              "elastic2d: in.dat: warning: the prescribed displacements do not stop a rotation about (1, 1): the "
              "displacements are fixed only up to it; prescribe a displacement at a node away from that point, "
              "across the line that joins them\n");
    // The warnings go to standard error and change neither the exit status nor the report, which
    // must match the stored one byte for byte.
    EXPECT_EQ(o.output, bem_test::read_file(kData + "/small_square.out"));
}

TEST(Elastic2d, WithoutInteriorPointsBothInteriorSectionsAreLeftOut) {
    const std::string full = bem_test::read_file(kData + "/small_square.out");
    std::string input = replaced(small_square(), "4 2 1\n", "4 0 1\n");
    // The two coordinate lines must go along with the count: the file then holds no numbers for
    // points that are no longer announced.
    input = replaced(input, "1 1\n0.5 1.5\n", "");
    const Outcome o = run_with(input);
    EXPECT_EQ(o.run.exit_status, 0);
    // The boundary solution does not depend on the interior points.
    std::string expected = replaced(full, "Interior Points =  2", "Interior Points =  0");
    // The coordinates stand before the line of asterisks, which is kept; the interior results run
    // to the end of the report, hence the empty end marker in the next call.
    expected = cut(expected, "\nInterior Point Coordinates", "*****");
    expected = cut(expected, "\nInterior point displacements", "");
    EXPECT_EQ(o.output, expected);
}

TEST(Elastic2d, BoundaryCountsZeroAndOneGiveTheSameSolution) {
    const std::string one = run_with(small_square()).output;
    const Outcome zero = run_with(replaced(small_square(), "4 2 1\n", "4 2 0\n"));
    EXPECT_EQ(zero.run.exit_status, 0);
    // The reports may differ in the block that names the boundaries and their last nodes, and
    // nowhere else; taking that block out of the report for count 1 must give the one for count 0.
    EXPECT_EQ(zero.output,
              replaced(one, "Number of different Boundaries = 1\n\nLast node on  boundary 1 =  4\n\n", ""));
}

TEST(Elastic2d, OnlyTheSignOfACodeCounts) {
    const std::string plain = run_with(small_square()).output;
    // 1 -> 2 and 0 -> -1 in every code column; values stay.
    std::string input = small_square();
    // All four code lines are replaced as one block, because a short pattern such as a single
    // digit would hit a value or a count first.
    input = replaced(input, "1 0 0 0\n1 10 1 0\n1 0 1 0\n0 0 1 0\n", "2 0 -1 0\n2 10 2 0\n2 0 2 0\n-1 0 2 0\n");
    const Outcome o = run_with(input);
    EXPECT_EQ(o.run.exit_status, 0);
    const std::size_t rule = plain.find("*****");
    ASSERT_NE(rule, std::string::npos);
    // The part before the asterisks echoes the input and so differs in the codes; the comparison
    // starts at the asterisks, where the results follow.
    EXPECT_EQ(o.output.substr(o.output.find("*****")), plain.substr(rule));
    // The echo shows the codes as they were typed, 2 and -1, not reduced to 1 and 0.
    EXPECT_NE(o.output.find(" 1 \t     0.0000 \t\t  2 \t     0.0000 \t\t -1\n"), std::string::npos);
}

TEST(Elastic2d, NamesLongerThanTwelveCharactersAreTakenWhole) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/abcdefghijklmnop.inp", small_square());
    // Both names exceed twelve characters, so this test makes its own directory instead of using
    // run_with, which works with in.dat. It must also remove that directory, after the last file
    // check.
    const bem_test::ProgramRun run =
        bem_test::run_program(kProgramPath, dir, "abcdefghijklmnop.inp\ntension_run1.out\n");
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, kConsole);
    EXPECT_EQ(bem_test::read_file(dir + "/tension_run1.out"), bem_test::read_file(kData + "/small_square.out"));
    // tension_run1 is exactly the first twelve characters of the output name, the file that a
    // shortened name would have created.
    EXPECT_FALSE(bem_test::file_exists(dir + "/tension_run1"));
    std::filesystem::remove_all(dir);
}

TEST(Elastic2d, SingularSystemKeepsTheMessageAndTheReportAndEndsWithStatusTwo) {
    // A square of side 1e-8: every entry of G lies below the pivot threshold
    // (about 2 h ln(1/h) / (4 pi (1 - nu)) with h = 5e-9), so column 1 has no pivot.
    const std::string input =
        "Tiny square\n4 1 1\n4 0 0 0 0\n1 0.25\n0 0\n1e-8 0\n1e-8 1e-8\n0 1e-8\n"
        "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n5e-9 5e-9\n";
    // All codes are 0, so every displacement is prescribed, the tractions are the unknowns and the
    // matrix is built from G. With nu = 0.25 and ln(1/h) about 19.1, the estimate above gives
    // about 2e-8.
    const Outcome o = run_with(input);
    EXPECT_EQ(o.run.exit_status, 2);
    // The message follows the prompts on standard output, and the report is still written through
    // to its last sections, though the status is 2.
    EXPECT_EQ(o.run.out, kConsole + "Singularity in Row 1 1");
    EXPECT_NE(o.output.find("\nResults:\n"), std::string::npos);
    EXPECT_NE(o.output.find("\nInterior point stresses\n"), std::string::npos);
}

TEST(Elastic2d, ExamplesRun) {
    for (const char* name : {"plate_tension.inp", "thick_tube.inp"}) {
        const Outcome o = run_with(bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/elastic2d/" + name));
        EXPECT_EQ(o.run.exit_status, 0) << name;
        EXPECT_EQ(o.run.err, "") << name;
        EXPECT_NE(o.output.find("Interior point stresses"), std::string::npos) << name;
    }
}

// The x coordinate of Gauss point 1 of the element from (0, 0) to (2, 0),
// formed as the integrals form it, and written so that it reads back exactly.
std::string gauss_x() {
    const elastostatics::ElementFrame frame = elastostatics::element_frame(0.0f, 0.0f, 2.0f, 0.0f);
    float xq = 0, yq = 0;
    // Measured from the origin, the distance to the Gauss point is its coordinate. Calling the
    // program's own routine gives the same rounding, which matters because the refusal needs an
    // exact hit.
    bem::gauss_point_distance(frame, 1, 0.0f, 0.0f, xq, yq);
    char text[32];
    // Nine significant digits are enough for any float to survive the trip through text unchanged.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(xq));
    return text;
}

// A boundary whose third node, the midpoint of f + 0.125 and f - 0.125
// (both exact, in the binade of f), lies on Gauss point f of element 1.
std::string node_on_gauss_point() {
    // Points 3 and 4 are f + 0.125 and f - 0.125 on the x axis, so element 3 runs between them and
    // its node, the midpoint, is f itself. Interior points are set to 0, leaving the node as the
    // one thing to refuse.
    const float f = std::stof(gauss_x());
    char text[512];
    std::snprintf(text, sizeof text,
                  "Node on a Gauss point\n4 0 1\n4 0 0 0 0\n1 0.25\n0 0\n2 0\n%.9g 0\n%.9g 0\n"
                  "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n",
                  static_cast<double>(f + 0.125f), static_cast<double>(f - 0.125f));
    return text;
}

struct BadInput {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string input;
    const char* message;  // standard error, whole
};

// Test names stay the same in every build: the case is shown by its name,
// not as bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class Refused : public testing::TestWithParam<BadInput> {};

TEST_P(Refused, WithOneLineAndStatusOne) {
    const BadInput& c = GetParam();
    const Outcome o = run_with(c.input);
    EXPECT_EQ(o.run.exit_status, 1);
    // The full text is compared, so a second line, or a warning before the refusal, fails the
    // test.
    EXPECT_EQ(o.run.err, c.message);
    EXPECT_EQ(o.run.out, kConsole);
    // A report may have been started, but it must not reach the results.
    EXPECT_EQ(o.output.find("Results:"), std::string::npos);
}

const std::string kHead = "T\n4 1 1\n4 0 0 0 0\n";
const std::string kPoints = "0 0\n2 0\n2 2\n0 2\n";
// Each line gives x code, x value, y code, y value for one node; code 0 prescribes a displacement,
// a positive code a traction. Node 2, on the right side, is pulled by 10 in x.
const std::string kCodes = "1 0 0 0\n1 10 1 0\n1 0 1 0\n0 0 1 0\n";

INSTANTIATE_TEST_SUITE_P(
    BadInputs, Refused,
    testing::Values(
        BadInput{"malformed_real", kHead + "10 0.2\n0 0\n2 0\n2 1.2.3\n",
                 "elastic2d: in.dat:7: expected the y coordinate of point 3, found \"1.2.3\"\n"},
        BadInput{"end_of_file", kHead + "10 0.2\n" + kPoints + "1 0 0 0\n1 10",
                 "elastic2d: in.dat:10: expected the y code of node 2, an integer, found the end of the file\n"},
        BadInput{
            "too_many_elements", "T\n51 0 1\n",
            "elastic2d: in.dat:2: expected the number of boundary elements, an integer from 1 to 50, found \"51\"\n"},
        BadInput{
            "no_elements", "T\n0 0 1\n",
            "elastic2d: in.dat:2: expected the number of boundary elements, an integer from 1 to 50, found \"0\"\n"},
        BadInput{
            "too_many_interior_points", "T\n4 21 1\n",
            "elastic2d: in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"21\"\n"},
        BadInput{"too_many_boundaries", "T\n4 0 6\n",
                 "elastic2d: in.dat:2: expected the number of boundaries, an integer of at most 5, found \"6\"\n"},
        BadInput{
            "code_beyond_16_bits", kHead + "10 0.2\n" + kPoints + "40000 0 0 0\n",
            "elastic2d: in.dat:9: expected the x code of node 1, an integer from -32768 to 32767, found \"40000\"\n"},
        BadInput{"infinite_value", kHead + "10 0.2\n" + kPoints + "1 inf 0 0\n",
                 "elastic2d: in.dat:9: expected the x value of node 1, a finite number, found \"inf\"\n"},
        BadInput{"shear_modulus_zero", kHead + "0 0.2\n",
                 "elastic2d: in.dat:4: expected the shear modulus, a positive number, found 0\n"},
        BadInput{"shear_modulus_negative", kHead + "-5 0.2\n",
                 "elastic2d: in.dat:4: expected the shear modulus, a positive number, found -5\n"},
        BadInput{"poisson_one", kHead + "10 1\n",
                 "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found 1\n"},
        BadInput{"poisson_above_half", kHead + "10 0.51\n",
                 "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found 0.51\n"},
        BadInput{"poisson_minus_one", kHead + "10 -1\n",
                 "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found -1\n"},
        BadInput{"last_nodes_short_of_n", "T\n8 0 2\n3 6 0 0 0\n",
                 "elastic2d: in.dat:3: expected the last nodes of the 2 boundaries to increase and end at node 8, "
                 "found 3 6\n"},
        BadInput{"last_nodes_decreasing", "T\n8 0 2\n\n5\n4\n8 8 8\n",
                 "elastic2d: in.dat:6: expected the last nodes of the 2 boundaries to increase and end at node 8, "
                 "found 5 4\n"},
        BadInput{"zero_length_element", kHead + "10 0.2\n0 0\n2 0\n2 0\n0 2\n" + kCodes + "1 1\n",
                 "elastic2d: in.dat: element 2 has zero length: points 2 and 3 coincide\n"},
        BadInput{"interior_point_on_a_gauss_point", kHead + "10 0.2\n" + kPoints + kCodes + gauss_x() + " 0\n",
                 "elastic2d: in.dat: interior point 1 lies on a Gauss point of element 1\n"},
        BadInput{"node_on_a_gauss_point", node_on_gauss_point(),
                 "elastic2d: in.dat: node 3 lies on a Gauss point of element 1\n"}),
    [](const testing::TestParamInfo<BadInput>& param_info) { return std::string(param_info.param.name); });

TEST(Elastic2d, InputFileThatCannotBeOpenedIsRefused) {
    const Outcome o = run_with(small_square(), "missing.dat\nout.txt\n");
    EXPECT_EQ(o.run.exit_status, 1);
    // Just the start of the message is checked, so the text after the file name is left free.
    EXPECT_NE(o.run.err.find("elastic2d: cannot open the input file \"missing.dat\""), std::string::npos) << o.run.err;
    EXPECT_EQ(o.output, "");
}

}  // namespace
