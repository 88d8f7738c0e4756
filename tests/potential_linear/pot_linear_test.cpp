// pot_linear run as a user runs it: the dialogue on standard input, an
// input file in a fresh working directory, the report and the exit status.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

using RunResult = bem_test::InputRun;

// The answers are the two lines typed at the prompts, input name first. The expected messages
// further down quote "in.dat", so changing the default name means changing them as well.
RunResult run_with_input(const std::string& input, const std::string& answers = "in.dat\nout.txt\n") {
    return bem_test::run_on_input(POT_LINEAR_PATH, input, answers);
}

// Compared byte for byte. No line break follows either prompt, since answers read from standard
// input are not echoed; text printed later continues on the same line.
const char* const kConsole =
    "\nNOTE: FIRST LINE IN THE INPUT FILE SHOULD BE EITHER BLANK OR THE TITLE NOT DATA \n"
    "\n Enter the name of the input file:"
    "\n Enter the name of the output file:";

TEST(PotLinearConformance, SquareWithUEqualToX) {
    const std::string dir = bem_test::conformance_dir();
    // FAIL() returns from the test, so no path is built from an empty directory name.
    if (dir.empty()) FAIL() << "the conformance samples are missing from tests/conformance";
    const RunResult run = run_with_input(bem_test::read_file(dir + "/pot_linear_u_x.inp"));
    EXPECT_EQ(run.run.exit_status, 0);
    EXPECT_EQ(run.run.err, "");
    EXPECT_EQ(run.run.out, bem_test::read_file(dir + "/pot_linear_u_x.console"));
    EXPECT_EQ(run.output, bem_test::read_file(dir + "/pot_linear_u_x.out"));
}

// u = x - y + 3 with every kind of node; the expected report was checked
// line by line against the texts and against the exact solution.
TEST(PotLinear, MixedCornerReportAsCheckedByHand) {
    // The directory macros must expand to string literals, because they are joined to the file
    // name at compile time.
    const RunResult run = run_with_input(bem_test::read_file(BEM_EXAMPLES_DIR "/pot_linear/corner_mixed.dat"));
    EXPECT_EQ(run.run.exit_status, 0);
    EXPECT_EQ(run.run.out, kConsole);
    EXPECT_EQ(run.output, bem_test::read_file(TEST_DATA_DIR "/corner_mixed.out"));
}

// After the counts and the nodes comes one line per element: code and value at its first end, then
// at its second. "0 2 0 2" prescribes the potential 2 at both ends, so the constant field is the
// solution.
TEST(PotLinear, NoInteriorPoints) {
    const RunResult run = run_with_input(
        "Triangle, u = 2 everywhere\n3 0\n0 0\n1 0\n0 1\n"
        "0 2 0 2\n0 2 0 2\n0 2 0 2\n");
    EXPECT_EQ(run.run.exit_status, 0);
    // The echo keeps its interior headings; the report has none.
    const std::string echo_end = "\nInterior Point Coordinates\n\n       Xi         Yi\n \n\n\nSolution: \n\n";
    EXPECT_NE(run.output.find(echo_end), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Interior Points"), std::string::npos);
    const std::string last_node = "(    0.0000,     1.0000)     2.0000 ";
    const std::size_t at = run.output.rfind('(');
    // Has to stop the test here, as substr() throws when given npos.
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(run.output.substr(at, last_node.size()), last_node);
    EXPECT_EQ(run.output.back(), '\n');
    // The first line break after the last node is also the last character, so no blank line or
    // further section follows.
    EXPECT_EQ(run.output.find('\n', at), run.output.size() - 1);
}

// The largest problem: a regular 80-gon of radius 2 with u = x + 2 y, and
// 20 interior points.
TEST(PotLinear, EightyElementsAndTwentyInteriorPoints) {
    const double pi = std::acos(-1.0);
    const auto u = [](double x, double y) { return x + 2.0 * y; };
    std::ostringstream input;
    // The default of six digits would shift a coordinate between 1 and 2 by up to 5e-6.
    input.precision(9);
    input << "Regular 80-gon, u = x + 2y\n80 20\n";
    // Entry 0 stays unused, so that indices match the node numbers from 1 to 80.
    std::vector<double> x(81), y(81);
    for (int i = 1; i <= 80; ++i) {
        x[static_cast<std::size_t>(i)] = 2.0 * std::cos(2.0 * pi * (i - 1) / 80.0);
        y[static_cast<std::size_t>(i)] = 2.0 * std::sin(2.0 * pi * (i - 1) / 80.0);
        input << x[static_cast<std::size_t>(i)] << " " << y[static_cast<std::size_t>(i)] << "\n";
    }
    for (int e = 1; e <= 80; ++e) {
        const std::size_t a = static_cast<std::size_t>(e);
        // The last element closes the polygon, from node 80 back to node 1.
        const std::size_t b = e == 80 ? 1 : a + 1;
        const double length = std::hypot(x[b] - x[a], y[b] - y[a]);
        // The nodes run counterclockwise, so the normal (dy, -dx) / length points outwards.
        // Element 1 has its normal at 2.25 degrees, which gives q = 0.9992 + 2 * 0.0393, about
        // 1.078.
        const double q = ((y[b] - y[a]) + 2.0 * (x[a] - x[b])) / length;  // grad u . n
        // Potential at the first end and flux at the second: each node thus has a known potential
        // on one side and a known flux on the other, and the jump of the flux at the corner does
        // no harm.
        input << "0 " << u(x[a], y[a]) << " 1 " << q << "\n";
    }
    std::vector<double> px, py;
    for (int l = 0; l < 20; ++l) {
        // Even points lie at radius 1.2 and odd ones at 0.48, well inside the polygon. The angles
        // stay below 5.8 radians, so no two points coincide.
        px.push_back(1.2 * std::cos(0.3 * l) * (l % 2 == 0 ? 1.0 : 0.4));
        py.push_back(1.2 * std::sin(0.3 * l) * (l % 2 == 0 ? 1.0 : 0.4));
        input << px.back() << " " << py.back() << "\n";
    }
    const RunResult run = run_with_input(input.str());
    ASSERT_EQ(run.run.exit_status, 0) << run.run.err;
    // Skips the echo of the input, so that just result lines are counted.
    std::istringstream lines(run.output.substr(run.output.find("Solution:")));
    std::string line;
    int nodes = 0;
    int points = 0;
    bool interior = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Interior Points", 0) == 0) interior = true;
        double a, b, c, d, e;
        // Headings and blank lines do not yield five numbers and are passed over.
        if (std::sscanf(line.c_str(), "(%lf, %lf) %lf %lf %lf", &a, &b, &c, &d, &e) != 5) continue;
        if (!interior) {
            ++nodes;
            // The exact value is taken at the printed coordinates. Four decimals put each off by
            // up to 5e-5, hence u by up to 1.5e-4, well within the tolerance.
            EXPECT_NEAR(c, u(a, b), 2e-3) << line;
        } else {
            ++points;
            EXPECT_NEAR(a, px[static_cast<std::size_t>(points - 1)], 1e-4) << line;
            EXPECT_NEAR(c, u(a, b), 2e-3) << line;
            // For interior points the last two columns are the derivatives of u in x and y, here 1
            // and 2.
            EXPECT_NEAR(d, 1.0, 2e-3) << line;
            EXPECT_NEAR(e, 2.0, 2e-3) << line;
        }
    }
    // Without these counts a report with no readable line would pass.
    EXPECT_EQ(nodes, 80);
    EXPECT_EQ(points, 20);
}

// With the potential given everywhere, the unknowns are fluxes and the matrix holds G entries. For
// L = 1e-8, L/2 (3/2 - ln L) is only about 1e-7.
TEST(PotLinear, SingularSystemKeepsItsReportAndEndsWithStatusTwo) {
    // G entries of elements 1e-8 long lie below the pivot threshold.
    const RunResult run = run_with_input(
        "Tiny square, potential everywhere\n4 0\n0 0\n1e-08 0\n1e-08 1e-08\n0 1e-08\n"
        "0 1 0 1\n0 1 0 1\n0 1 0 1\n0 1 0 1\n");
    EXPECT_EQ(run.run.exit_status, 2);
    // The message goes to standard output, straight after the second prompt and without a line
    // break; standard error stays empty.
    EXPECT_EQ(run.run.out, std::string(kConsole) + "Singularity in Row 1 1");
    EXPECT_EQ(run.run.err, "");
    EXPECT_NE(run.output.find("Solution: \n\nBoundary Nodes \n"), std::string::npos);
    int node_lines = 0;
    // Counts lines that begin with a parenthesis. The echo's point lines begin with a space, so
    // they do not count.
    for (std::size_t at = run.output.find("\n("); at != std::string::npos; at = run.output.find("\n(", at + 1)) {
        ++node_lines;
    }
    EXPECT_EQ(node_lines, 4);
}

struct BadInput {
    const char* name;
    std::string data;  // after the title line
    std::string message;
};

// Triangle data ahead of the refused item, to keep the cases short.
const std::string kTriangle = "3 1\n0 0\n1 0\n0 1\n";
// One line for each of three elements; cases with four elements append another.
const std::string kTriangleEnds = "0 0 1 0\n0 1 1 0\n0 0 1 0\n";

// A count is checked against the 16-bit range first and its own limits second, so 70000 and 81 are
// refused with different ranges. Zero lengths and Gauss points concern the geometry as a whole, so
// those cases supply complete data and their messages carry no line number.
std::vector<BadInput> bad_inputs() {
    return {
        {"too few elements", "2 0\n",
         "in.dat:2: expected the number of boundary elements, an integer from 3 to 80, found \"2\""},
        {"too many elements", "81 0\n",
         "in.dat:2: expected the number of boundary elements, an integer from 3 to 80, found \"81\""},
        {"count outside 16 bits", "70000 0\n",
         "in.dat:2: expected the number of boundary elements, an integer from -32768 to 32767, found \"70000\""},
        {"count not a number", "3x 0\n",
         "in.dat:2: expected the number of boundary elements, an integer from 3 to 80, found \"3x\""},
        {"too many interior points", "3\n21\n",
         "in.dat:3: expected the number of interior points, an integer from 0 to 20, found \"21\""},
        {"negative interior count", "3 -1\n",
         "in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"-1\""},
        {"malformed coordinate", "3 0\n0 0\n1 0\n0 1.2.3\n",
         "in.dat:5: expected the y coordinate of point 3, found \"1.2.3\""},
        {"coordinate not finite", "3 0\n1e40 0\n",
         "in.dat:3: expected the x coordinate of point 1, a finite number, found \"1e40\""},
        {"code other than 0 and 1", kTriangle + "0 0 1 0\n2 1 1 0\n",
         "in.dat:7: expected the first-end code of element 2, an integer from 0 to 1, found \"2\""},
        {"negative second-end code", kTriangle + "0 0 -1 0\n",
         "in.dat:6: expected the second-end code of element 1, an integer from 0 to 1, found \"-1\""},
        {"value missing", kTriangle + "0 0 1 0\n0 1 1 0\n0 0 1\n",
         "in.dat:8: expected the second-end value of element 3, found the end of the file"},
        {"interior point missing", kTriangle + kTriangleEnds + "0.2\n",
         "in.dat:9: expected the y coordinate of interior point 1, found the end of the file"},
        {"element of zero length", "3 0\n0 0\n1 0\n1 0\n" + kTriangleEnds,
         "in.dat: element 2 has zero length: points 2 and 3 coincide"},
        {"closing element of zero length", "4 0\n0 0\n1 0\n0 1\n0 0\n" + kTriangleEnds + "0 0 1 0\n",
         "in.dat: element 4 has zero length: points 4 and 1 coincide"},
        // Element 1 runs from (-1, 0) to (1, 0): its Gauss points are the abscissae themselves.
        {"interior point on a Gauss point", "4 1\n-1 0\n1 0\n1 1\n-1 1\n" + kTriangleEnds + "0 0 1 0\n0.8611363 0\n",
         "in.dat: interior point 1 lies on a Gauss point of element 1"},
        {"node on a Gauss point", "4 0\n-1 0\n1 0\n1 1\n0.33998105 0\n" + kTriangleEnds + "0 0 1 0\n",
         "in.dat: node 4 lies on a Gauss point of element 1"},
    };
}

TEST(PotLinearBadInput, RefusedWithOneLineAndStatusOne) {
    for (const BadInput& c : bad_inputs()) {
        const RunResult run = run_with_input("title\n" + c.data);
        EXPECT_EQ(run.run.exit_status, 1) << c.name;
        EXPECT_EQ(run.run.err, "pot_linear: " + c.message + "\n") << c.name;
        // Both prompts appear in full, because the data is read after both names.
        EXPECT_EQ(run.run.out, kConsole) << c.name;
        EXPECT_EQ(run.output.find("Solution"), std::string::npos) << c.name;
    }
}

// Items are echoed as they are accepted: point 3 is missing altogether, although its x was valid.
TEST(PotLinearBadInput, EchoStopsAtTheRefusedItem) {
    const RunResult run = run_with_input("title\n3 0\n0 0\n1 0\n0 1.2.3\n");
    EXPECT_EQ(run.output,
              "title\n \nInput \n \nNumber of Boundary Elements = 3 \n \nNumber of InteriorPoints = 0 \n"
              " \nCoordinates of the Extreme Points  of the  Boundary Elements  \n \n"
              "Point      X          Y\n"
              " 1       0.0000     0.0000\n"
              " 2       1.0000     0.0000\n");
}

TEST(PotLinearBadInput, PointNextToAGaussPointIsAccepted) {
    char beside[64];
    // The next float is about 6e-8 away. Nine digits keep the two apart when read back; fewer
    // could round the point onto the Gauss point, which is refused.
    std::snprintf(beside, sizeof beside, "%.9g 0.0\n", static_cast<double>(std::nextafter(0.8611363f, 1.0f)));
    const RunResult run = run_with_input("title\n4 1\n-1 0\n1 0\n1 1\n-1 1\n" + kTriangleEnds + "0 0 1 0\n" + beside);
    EXPECT_EQ(run.run.exit_status, 0) << run.run.err;
    EXPECT_NE(run.output.find("Interior Points"), std::string::npos);
}

// The data is valid in each case, so the refusal depends on the names alone. The reason after
// "missing.dat" is the system's own error text.
TEST(PotLinearBadInput, FilesThatCannotBeUsed) {
    const struct {
        const char* name;
        std::string answers;
        std::string message;
    } cases[] = {
        {"missing input file", "missing.dat\nout.txt\n",
         "pot_linear: cannot open the input file \"missing.dat\": No such file or directory\n"},
        {"output names the input", "in.dat\nin.dat\n",
         "pot_linear: the output file \"in.dat\" is the input file \"in.dat\"; give another name for the output\n"},
        {"no output name", "in.dat\n",
         "pot_linear: standard input ended before the name of the output file was given\n"},
    };
    for (const auto& c : cases) {
        const RunResult run = run_with_input("title\n3 0\n0 0\n1 0\n0 1\n" + kTriangleEnds, c.answers);
        EXPECT_EQ(run.run.exit_status, 1) << c.name;
        EXPECT_EQ(run.run.err, c.message) << c.name;
        EXPECT_EQ(run.output, "") << c.name;
    }
}

TEST(PotLinearExamples, EveryExampleRuns) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BEM_EXAMPLES_DIR "/pot_linear")) {
        if (entry.path().extension() != ".dat") continue;
        ++count;
        const std::string input = bem_test::read_file(entry.path().string());
        const RunResult run = run_with_input(input);
        EXPECT_EQ(run.run.exit_status, 0) << entry.path();
        // The report opens with the title line unchanged. For an input without a line break, npos
        // + 1 is 0 and two empty strings are compared.
        EXPECT_EQ(run.output.substr(0, input.find('\n') + 1), input.substr(0, input.find('\n') + 1));
        EXPECT_NE(run.output.find("Boundary Nodes"), std::string::npos) << entry.path();
    }
    // Keeps the test from passing on a directory without examples.
    EXPECT_GE(count, 2);
}

}  // namespace
