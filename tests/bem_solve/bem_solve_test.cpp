// bem_solve run as a user runs it: refusals in the programs' words (under
// bem_solve's name, with the capacities lifted), the memory refusal before
// assembly, the singular system, and the outputs: whole or not at all, the
// CSV and the solution file, a report that bem_plot reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

const std::string kTool = BEM_SOLVE_PATH;

// Runs the tool with dir as its working directory, so the tests can pass bare file names and
// expect them back unchanged in the messages.
bem_test::ProgramRun solve(const std::string& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv{kTool};
    argv.insert(argv.end(), args.begin(), args.end());
    return bem_test::run_command(argv, dir);
}

// One polygon of n elements round the circle of radius r, anticlockwise.
std::string circle_points(int n, double r) {
    std::string out;
    // Room to spare: a number in %.17g takes at most 24 characters, so a line needs at most 24 + 1
    // + 24 + 1 and the closing NUL, 51 in all.
    char line[96];
    for (int i = 0; i < n; ++i) {
        // i stops at n - 1, so the first point is not repeated at the end; a repeat would give an
        // element of zero length, which bem_solve refuses. For n = 4 the angles are 0, 90, 180 and
        // 270 degrees.
        const double a = 2.0 * M_PI * i / n;
        // 17 significant digits give back the same double when read, so the points carry no
        // rounding from the text.
        std::snprintf(line, sizeof line, "%.17g %.17g\n", r * std::cos(a), r * std::sin(a));
        out += line;
    }
    return out;
}

// Each input is right up to one fault and mostly stops there, so the expected message shows which
// check caught it and on which line. Lines count from 1, the title being the first.
TEST(BemSolveRefusals, InTheProgramsWords) {
    struct Case {
        const char* program;
        std::string input;
        std::string message;  // after "bem_solve: in.dat"
    };
    const std::string square = "0 0\n1 0\n1 1\n0 1\n";
    // The numbers sit just past a limit or are only partly readable: 1.2.3 must not pass as 1.2,
    // nor 1.0 as an integer. Input that ends too early is reported at its last line, 5 in the row
    // with three of four points. The coinciding points of the last row have no line number, as
    // their message speaks of an element and not of a word in the file.
    const Case cases[] = {
        {"pot_const", "t\n4 0\n0 0\n1 0\n1 1.2.3\n0 1\n", ":5: expected the y coordinate of point 3, found \"1.2.3\""},
        {"pot_multi", "t\n4 0 1\n4\n" + square + "1.0 0\n",
         ":8: expected the code of node 1, an integer, found \"1.0\""},
        {"pot_linear", "t\n4 0\n0 0\n1 0\n1 1\n",
         ":5: expected the x coordinate of point 4, found the end of the file"},
        {"elastic2d", "t\n4 0 1\n4 0 0 0 0\n1 0.3\n" + square + "0 0 70000 0\n",
         ":9: expected the y code of node 1, an integer from -32768 to 32767, found \"70000\""},
        {"pot_const", "t\n4 0\n" + square + "0 nan\n",
         ":7: expected the prescribed value of node 1, a finite number, found \"nan\""},
        {"pot_const", "t\n0 0\n",
         ":2: expected the number of boundary elements, an integer of at least 1, found \"0\""},
        {"pot_linear", "t\n2 0\n",
         ":2: expected the number of boundary elements, an integer of at least 3, found \"2\""},
        {"pot_linear", "t\n4 -1\n",
         ":2: expected the number of interior points, an integer of at least 0, found \"-1\""},
        {"pot_multi", "t\n4 0 6\n", ":2: expected the number of boundaries, an integer of at most 4, found \"6\""},
        {"pot_multi", "t\n8 0 2\n4\n7\n", ":4: expected the last node of boundary 2, which must be 8, found \"7\""},
        {"elastic2d", "t\n8 0 2\n4 7 0 0 0\n",
         ":3: expected the last nodes of the 2 boundaries to increase and end at node 8, found 4 7"},
        {"pot_linear", "t\n4 0\n" + square + "0 0 2 0\n",
         ":7: expected the second-end code of element 1, an integer from 0 to 1, found \"2\""},
        {"elastic2d", "t\n4 0 1\n4 0 0 0 0\n0 0.3\n", ":4: expected the shear modulus, a positive number, found 0"},
        {"elastic2d", "t\n4 0 1\n4 0 0 0 0\n1 0.6\n",
         ":4: expected Poisson's ratio, a number above -1 and at most 0.5, found 0.6"},
        {"pot_const", "t\n4 0\n0 0\n1 0\n1 0\n0 1\n0 0\n0 0\n0 0\n0 0\n",
         ": element 2 has zero length: points 2 and 3 coincide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.dat", c.input);
        const bem_test::ProgramRun r = solve(dir, {c.program, "in.dat", "out.txt"});
        EXPECT_EQ(r.exit_status, 1);
        // The prefix holds the input's name as given on the command line; the rest of the line
        // comes from the row.
        EXPECT_EQ(r.err, "bem_solve: in.dat" + c.message + "\n");
        EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));
    }
}

// One directory serves all the runs, and each run differs from a proper call in one respect of its
// files or arguments.
TEST(BemSolveRefusals, FilesAndCommandLine) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::ProgramRun r = solve(dir, {"pot_const", "none.dat", "out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "bem_solve: cannot open the input file \"none.dat\": No such file or directory\n");
    // Only a title, so its contents would be refused as well. The two runs that follow expect a
    // message about the output name instead, which fixes that this is checked before the contents
    // are reported.
    bem_test::write_file(dir + "/in.dat", "t\n");
    // The two names are spelt differently but lead to the same file, so comparing the texts would
    // not be enough to notice it.
    r = solve(dir, {"pot_const", "in.dat", "./in.dat"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(
        r.err,
        "bem_solve: the output file \"./in.dat\" is the input file \"in.dat\"; give another name for the output\n");
    r = solve(dir, {"pot_const", "in.dat", "no/out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "bem_solve: cannot create the output file \"no/out.txt\": No such file or directory\n");
    r = solve(dir, {"pot_const", "in.dat"});
    // A wrong command line has a status of its own, 64, the customary code for a usage error,
    // apart from the 1 of a refused file.
    EXPECT_EQ(r.exit_status, 64);
    EXPECT_NE(r.err.find("try 'bem_solve --help'"), std::string::npos) << r.err;
    r = solve(dir, {"--help"});
    EXPECT_EQ(r.exit_status, 0);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the usage line.
    EXPECT_EQ(r.out.rfind("Usage: bem_solve PROGRAM INPUT OUTPUT", 0), 0u);
}

// 200,000 linear elements: a dense matrix of 298 GiB, refused before
// anything is assembled, with the amount.
TEST(BemSolveRefusals, MemoryBeforeAssembly) {
    // 200000 * 200000 entries of 8 bytes are 3.2e11 bytes, and divided by 2^30 that is 298.0 GiB,
    // the amount in the message. Changing n changes the expected text.
    const int n = 200000;
    std::string input = "Circle\n" + std::to_string(n) + " 0\n" + circle_points(n, 0.5);
    // A code and a value for each end of the element, four numbers a line.
    for (int e = 0; e < n; ++e) input += "0 1 0 1\n";
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    const bem_test::ProgramRun r = solve(dir, {"-q", "--threads", "1", "pot_linear", "in.dat", "out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    // The memory available differs from machine to machine, so only the text before and after that
    // figure is compared. The message must appear in spite of -q.
    EXPECT_EQ(r.err.rfind("bem_solve: in.dat: the dense system of 200000 unknowns needs 298.0 GiB of memory, more than "
                          "the ",
                          0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find(" available; nothing was assembled\n"), std::string::npos) << r.err;
    EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));
}

// Every flux prescribed: the potential is fixed only up to a constant.
TEST(BemSolveRefusals, SingularSystemWritesNothing) {
    const std::string dir = bem_test::make_work_dir();
    // The four last lines are the conditions, code 1 (a flux) with value 0 on every side.
    bem_test::write_file(dir + "/in.dat", "All flux\n4 0\n0 0\n1 0\n1 1\n0 1\n1 0\n1 0\n1 0\n1 0\n");
    const bem_test::ProgramRun r = solve(dir, {"pot_const", "in.dat", "out.txt", "--csv", "b.csv"});
    // Status 2 sets a system that cannot be solved apart from input that is refused, which gives
    // 1.
    EXPECT_EQ(r.exit_status, 2);
    // The diagnosis says why first (the fluxes, all 0, add up to nothing).
    EXPECT_EQ(r.err.rfind("bem_solve: in.dat: warning: no potential is prescribed anywhere", 0), 0u) << r.err;
    // The leading line break requires the message to start a line of its own after the warning.
    EXPECT_NE(r.err.find("\nbem_solve: in.dat: the system of equations is singular"), std::string::npos) << r.err;
    EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));
    EXPECT_FALSE(bem_test::file_exists(dir + "/b.csv"));
}

// An interior point on a corner of the boundary has no interior value: the
// results are refused, nothing is written (no report prints nan).
TEST(BemSolveRefusals, ResultsThatAreNotFinite) {
    const std::string dir = bem_test::make_work_dir();
    // The counts 4 2 announce two interior points. The first, (0.5, 0.5), is a good one, so the
    // message has to pick out the second by number and coordinates.
    bem_test::write_file(dir + "/in.dat", "t\n4 2\n0 0\n1 0\n1 1\n0 1\n0 0\n0 0\n0 1\n0 1\n0.5 0.5\n1 0\n");
    const bem_test::ProgramRun r = solve(dir, {"pot_const", "in.dat", "out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err,
              "bem_solve: in.dat: the results are not finite: u at interior point 2 (1, 0), which lies on the "
              "boundary; bem_field evaluates points on the boundary\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));
}

// Splits at line breaks and drops them. A final line break adds no empty line, so the size is the
// number of written lines, as the tests on the CSV files expect.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// 150 elements on the annulus (beyond pot_multi's 100) with u = ln r: the
// report, the CSV and the solution file, and bem_plot reading the report.
TEST(BemSolveOutputs, ReportCsvAndSolutionBeyondTheCapacity) {
    const int outer = 100, inner = 50;
    std::string input = "Annulus, u = ln r\n150 1 2\n100\n150\n" + circle_points(outer, 2.0);
    for (int i = 0; i < inner; ++i) {
        // The minus sign takes the hole clockwise, against the outer circle, so that the region
        // lies on the same side of both boundaries. circle_points goes anticlockwise and cannot
        // serve here.
        const double a = -2.0 * M_PI * i / inner;
        // std::to_string rounds to six decimals, an error of at most 5e-7 in a coordinate, far
        // below the 2e-3 allowed for the result.
        input += std::to_string(std::cos(a)) + " " + std::to_string(std::sin(a)) + "\n";
    }
    // The value is ln 2, the exact potential at the outer radius 2.
    for (int i = 0; i < outer; ++i) input += "0 0.69314718055994531\n";
    for (int i = 0; i < inner; ++i) input += "1 -1\n";  // q = du/dn = -1/r on the hole
    input += "1.5 0\n";
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    const bem_test::ProgramRun r =
        solve(dir, {"pot_multi", "in.dat", "out.txt", "--csv", "b.csv", "--solution", "s.sol"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    const std::vector<std::string> csv = lines_of(bem_test::read_file(dir + "/b.csv"));
    // A heading and one row for each of the 150 nodes, so csv[k] is the row of node k.
    ASSERT_EQ(csv.size(), 151u);
    EXPECT_EQ(csv[0], "node,boundary,x,y,u,q");
    // Nodes 101 to 150 are the hole, so the last row must carry boundary 2.
    EXPECT_EQ(csv[150].rfind("150,2,", 0), 0u) << csv[150];

    const std::vector<std::string> sol = lines_of(bem_test::read_file(dir + "/s.sol"));
    ASSERT_GE(sol.size(), 4u);
    EXPECT_EQ(sol[0], "bem_solve solution 1 pot_multi");
    EXPECT_EQ(sol[1], "0 0");
    EXPECT_EQ(sol[2], "150 2");

    // u(1.5) = ln 1.5 to the discretisation error of 150 chords.
    const std::string report = bem_test::read_file(dir + "/out.txt");
    // Finds the last line that opens with a bracket, the row of the single interior point; at + 1
    // steps over the line break.
    const auto at = report.rfind("\n(");
    ASSERT_NE(at, std::string::npos);
    double x = 0, y = 0, u = 0;
    ASSERT_EQ(std::sscanf(report.c_str() + at + 1, "(%lf, %lf) %lf", &x, &y, &u), 3);
    EXPECT_NEAR(u, std::log(1.5), 2e-3);

    const bem_test::ProgramRun plot = bem_test::run_command({BEM_PLOT_PATH, "out.txt", "-o", "out.svg"}, dir);
    EXPECT_EQ(plot.exit_status, 0) << plot.err;
}

}  // namespace

namespace {

// Empty cells are skipped, so repeated blanks do no harm between numbers, but an empty CSV cell
// would move the later values one place forward. strtod turns a cell without a number into 0.
std::vector<double> numbers_of(const std::string& line, char separator) {
    std::vector<double> v;
    std::istringstream in(line);
    std::string cell;
    while (std::getline(in, cell, separator)) {
        if (!cell.empty()) v.push_back(std::strtod(cell.c_str(), nullptr));
    }
    return v;
}

// bem_field evaluates bem_solve's solution file: at the interior points of
// the example it gives the values of bem_solve's own report, to rounding
// (the same boundary values, the same accurate integrals).
TEST(BemSolveOutputs, BemFieldEvaluatesTheSolutionFile) {
    struct Case {
        const char* program;
        const char* example;
        size_t values;  // a point, after x, y and inside
    };
    for (const Case c :
         {Case{"pot_multi", "pot_multi/annulus.dat", 3}, Case{"pot_linear", "pot_linear/exterior_dipole.dat", 3},
          Case{"elastic2d", "elastic2d/thick_tube.inp", 5}}) {
        SCOPED_TRACE(c.example);
        const std::string dir = bem_test::make_work_dir();
        const std::string input = std::string(BEM_EXAMPLES_DIR) + "/" + c.example;
        bem_test::ProgramRun r = solve(dir, {"-q", c.program, input, "out.txt", "--solution", "s.sol"});
        ASSERT_EQ(r.exit_status, 0) << r.err;
        // The interior rows close the solution file: x y and the values.
        const std::vector<std::string> sol = lines_of(bem_test::read_file(dir + "/s.sol"));
        const std::vector<double> counts = numbers_of(sol[2], ' ');
        const size_t rows = 3 + static_cast<size_t>(counts[0]);
        ASSERT_GT(sol.size(), rows + 1);
        std::string points;
        std::vector<std::vector<double>> expected;
        for (size_t k = rows + 1; k < sol.size(); ++k) {
            expected.push_back(numbers_of(sol[k], ' '));
            // The inner find gives the first blank and the outer one the second, so "1.5 0 0.4" is
            // cut to "1.5 0". The digits are copied as text, so bem_field reads the very
            // coordinates of the solution file.
            points += sol[k].substr(0, sol[k].find(' ', sol[k].find(' ') + 1)) + "\n";
        }
        ASSERT_FALSE(expected.empty());
        bem_test::write_file(dir + "/points.txt", points);
        r = bem_test::run_command({BEM_FIELD_PATH, "bem_solve", "s.sol", "--points", "points.txt", "--csv", "f.csv"},
                                  dir);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::vector<std::string> csv = lines_of(bem_test::read_file(dir + "/f.csv"));
        ASSERT_EQ(csv.size(), expected.size() + 1);
        for (size_t k = 0; k < expected.size(); ++k) {
            const std::vector<double> got = numbers_of(csv[k + 1], ',');
            // x, y and inside, then the values. The case with five values has one more column at
            // the end, 9 in all, which is counted here but not compared.
            ASSERT_EQ(got.size(), 3 + c.values + (c.values == 5 ? 1 : 0));
            for (size_t q = 0; q < c.values; ++q) {
                // The solution row has two numbers before its values and the CSV row three, hence
                // 2 + q here against 3 + q.
                const double want = expected[k][2 + q];
                // The bound is absolute near zero and relative for large values: 1e-7 for a value
                // of 0, about 1e-4 for one of 1000.
                EXPECT_NEAR(got[3 + q], want, 1e-7 * (1.0 + std::fabs(want))) << "point " << k + 1 << " value " << q;
            }
        }
    }
}

}  // namespace

#ifdef BEM_SOLVE_READS_DESCRIPTIONS
namespace {

// A description: bem_prepare's refusals under bem_solve's name with their
// line, what no input file of the program holds, and a size beyond the
// program solved (500 elements for pot_const, u = x inside the disc).
TEST(BemSolveDescriptions, RefusedInBemPreparesWordsOrSolvedBeyondTheCapacity) {
    const std::string disc =
        "program = \"pot_const\"\ntitle = \"Disc\"\n\n[[boundary]]\n[[boundary.piece]]\n"
        "type = \"circle\"\ncentre = [0, 0]\nradius = 0.5\nelements = 500\nu = \"x\"\n\n"
        "[interior]\npoints = [[0.1, 0.2]]\n";
    // Appended after the [interior] table, which TOML allows: [[boundary]] opens a second boundary
    // wherever it stands.
    const std::string hole =
        "\n[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 0.2\n"
        "elements = 20\nq = 0\n";
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/bad.toml", "program = \"pot_const\"\ntitle = \"Bad\"\nbogus = 1\n");
    // Two arguments only: the description itself names the program, so none is given on the
    // command line.
    bem_test::ProgramRun r = solve(dir, {"bad.toml", "out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err.rfind("bem_solve: bad.toml:3: unknown key \"bogus\" in the description", 0), 0u) << r.err;

    bem_test::write_file(dir + "/two.toml", disc + hole);
    r = solve(dir, {"two.toml", "out.txt"});
    EXPECT_EQ(r.exit_status, 1);
    // The message has no line number, since it is about the number of boundaries as a whole.
    EXPECT_EQ(r.err,
              "bem_solve: two.toml: pot_const takes one boundary, this description has 2 (pot_multi takes holes)\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt"));

    bem_test::write_file(dir + "/disc.toml", disc);
    r = solve(dir, {"disc.toml", "out.txt"});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const std::string report = bem_test::read_file(dir + "/out.txt");
    EXPECT_NE(report.find("Number of Boundary Elements = 500"), std::string::npos);
    const auto at = report.rfind("\n(");
    double x = 0, y = 0, u = 0;
    ASSERT_EQ(std::sscanf(report.c_str() + at + 1, "(%lf, %lf) %lf", &x, &y, &u), 3);
    // The point is (0.1, 0.2) and u = x, so the exact value is 0.1.
    EXPECT_NEAR(u, 0.1, 1e-5);
}

}  // namespace
#endif
