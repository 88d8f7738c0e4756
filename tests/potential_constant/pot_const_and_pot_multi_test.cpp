// pot_const and pot_multi run as a user runs them: the two names typed at
// the prompts, the report read back from the output file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Both paths come from macros that the build has to define; the tests start these executables as
// separate processes.
const std::string kPotConst = POT_CONST_PATH;
const std::string kPotMulti = POT_MULTI_PATH;

struct Outcome {
    int status;
    std::string console;
    std::string err;
    // Tells an output file that was not created from one that is empty, which the text alone could
    // not show.
    bool has_output;
    std::string output;
};

// Runs the program on the given input file text, named in.dat, answering
// the prompts with `answers`.
Outcome run(const std::string& program, const std::string& input, const std::string& answers = "in.dat\nout.txt\n") {
    const bem_test::InputRun r = bem_test::run_on_input(program, input, answers);
    return Outcome{r.run.exit_status, r.run.out, r.run.err, r.has_output, r.output};
}

// The rows "(x, y) v1 v2 [v3]" of a report: node rows have two values,
// interior rows three.
struct Row {
    double x, y, v[3];
    int values;
};

// Picks rows by how many numbers sscanf converts: a node row gives 4 and an interior row 5, so
// values = 2 selects the former and values = 3 the latter. The match must be exact, since "at
// least 4" would let interior rows in among the node rows. Headings and other text give a
// different count and are skipped.
std::vector<Row> rows_of(const std::string& report, int values) {
    std::vector<Row> rows;
    std::istringstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        // Cleared for each line, so v[2] is 0 in a node row.
        Row r{};
        const int n = std::sscanf(line.c_str(), "(%lf, %lf) %lf %lf %lf", &r.x, &r.y, &r.v[0], &r.v[1], &r.v[2]);
        if (n == values + 2) {
            r.values = values;
            rows.push_back(r);
        }
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Problems with known solutions, written as input files.

// The square [0, side]^2 anticlockwise, m elements a side. For node j
// (mid-point (x, y), outward normal (nx, ny)) choose(x, y, nx, ny, code,
// value) sets the condition.
template <typename Choose>
std::string square_input(const char* title, int m, double side, Choose choose,
                         const std::vector<std::pair<double, double>>& interior) {
    // The text follows the order in which the programs read it: title, counts, 4m points, 4m
    // conditions, interior points. There is no third count, so it suits pot_const.
    std::ostringstream t;
    t << title << "\n" << 4 * m << " " << interior.size() << "\n";
    std::vector<double> px, py;
    const double h = side / m;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < m; ++k) {
            const double a = h * k;
            // Index s picks the side: bottom (a, 0), right (side, a), top (side - a, side), left
            // (0, side - a). As k stops at m - 1, each corner is written once, as the first point
            // of the side that starts there. With m = 8 and side = 2, h is 0.25 and the bottom
            // side gives x = 0 to 1.75.
            const double x[] = {a, side, side - a, 0.0};
            const double y[] = {0.0, a, side, side - a};
            px.push_back(x[s]);
            py.push_back(y[s]);
        }
    }
    char line[128];
    for (size_t i = 0; i < px.size(); ++i) {
        // Nine significant digits are enough to identify a float, so rounding to text does not
        // move a point for a reader in single precision.
        std::snprintf(line, sizeof line, "%.9g %.9g\n", px[i], py[i]);
        t << line;
    }
    for (size_t i = 0; i < px.size(); ++i) {
        // The remainder closes the contour: with 32 points, element 31 (counted from 0) ends at
        // point 0.
        const size_t e = (i + 1) % px.size();
        const double x = (px[i] + px[e]) / 2, y = (py[i] + py[e]) / 2;
        const double dx = px[e] - px[i], dy = py[e] - py[i], len = std::hypot(dx, dy);
        int code = 0;
        double value = 0;
        // The normal is the element's direction turned clockwise by a right angle. The bottom side
        // runs along (1, 0) and gives (0, -1), which points out of the square because the contour
        // is anticlockwise. Whatever choose leaves unset stays at code 0 and value 0.
        choose(x, y, dy / len, -dx / len, code, value);
        std::snprintf(line, sizeof line, "%d %.9g\n", code, value);
        t << line;
    }
    for (const auto& p : interior) t << p.first << " " << p.second << "\n";
    return t.str();
}

// Compares the three values of each interior row with u and its two derivatives at the coordinates
// printed in that row. The derivatives have a tolerance of their own.
void expect_interior(const std::string& report, double (*u)(double, double), double (*ux)(double, double),
                     double (*uy)(double, double), double tol_u, double tol_q, size_t count) {
    const std::vector<Row> rows = rows_of(report, 3);
    // Without this check a report with no interior rows would pass, as the loop would have nothing
    // to compare. A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(rows.size(), count) << report;
    for (const Row& r : rows) {
        EXPECT_NEAR(r.v[0], u(r.x, r.y), tol_u) << r.x << ", " << r.y;
        EXPECT_NEAR(r.v[1], ux(r.x, r.y), tol_q) << r.x << ", " << r.y;
        EXPECT_NEAR(r.v[2], uy(r.x, r.y), tol_q) << r.x << ", " << r.y;
    }
}

// Each point is at least 0.4 from the sides of the square [0, 2]^2, because the quadrature loses
// accuracy near an element. New points should keep a similar distance.
const std::vector<std::pair<double, double>> kInnerPoints = {
    {0.5, 0.5}, {1.0, 1.0}, {1.5, 0.7}, {0.6, 1.4}, {1.2, 1.6}};

// ---------------------------------------------------------------------------

TEST(ConstantPrograms, ReproduceTheSampleReportsByteForByte) {
    const std::string dir = bem_test::conformance_dir();
    // Missing samples fail the test instead of skipping it, so an incomplete checkout cannot look
    // like a pass.
    if (dir.empty()) FAIL() << "the conformance samples are missing from tests/conformance";
    const struct {
        const char* name;
        const std::string& program;
        // The tiny case is expected to end with status 2, distinct from the 1 of refused input.
        // Its console text and output file are still compared, and standard error must stay empty.
        int status;
    } cases[] = {
        {"pot_const_tiny", kPotConst, 2},     {"pot_const_title0", kPotConst, 0}, {"pot_const_title99", kPotConst, 0},
        {"pot_const_title103", kPotConst, 0}, {"pot_const_u_x", kPotConst, 0},    {"pot_multi_u_x", kPotMulti, 0},
        {"pot_multi_hole", kPotMulti, 0},
    };
    for (const auto& c : cases) {
        const std::string base = dir + "/" + c.name;
        const Outcome o = run(c.program, bem_test::read_file(base + ".inp"));
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.console, bem_test::read_file(base + ".console")) << c.name;
        EXPECT_EQ(o.output, bem_test::read_file(base + ".out")) << c.name;
        EXPECT_EQ(o.err, "") << c.name;
    }
}

TEST(ConstantPrograms, WholeReportsOfSmallProblems) {
    // Checked by hand against the formats; see golden/README.md.
    const struct {
        const char* name;
        const std::string& program;
    } cases[] = {{"rectangle_mixed", kPotConst}, {"triangle_one_boundary", kPotMulti}};
    for (const auto& c : cases) {
        const std::string base = std::string(GOLDEN_DIR) + "/" + c.name;
        const Outcome o = run(c.program, bem_test::read_file(base + ".dat"));
        EXPECT_EQ(o.status, 0) << c.name;
        EXPECT_EQ(o.output, bem_test::read_file(base + ".out")) << c.name;
    }
}

// Plain functions, because expect_interior takes function pointers. The gradient of u = x is (1,
// 0), hence one and zero.
double lin_u(double x, double) { return x; }
double one(double, double) { return 1.0; }
double zero(double, double) { return 0.0; }
// The second derivatives 2 and -2 cancel, so this is a solution of Laplace's equation, but unlike
// u = x it varies along the elements in a way that constant values approximate with a visible
// error.
double quad_u(double x, double y) { return x * x - y * y; }
double quad_ux(double x, double) { return 2 * x; }
double quad_uy(double, double y) { return -2 * y; }

TEST(ConstantPrograms, LinearPotentialOnASquare) {
    // u = x: potential prescribed everywhere, then fluxes on top and bottom.
    const std::string dirichlet = square_input(
        "u = x, potential", 8, 2.0, [](double x, double, double, double, int& c, double& v) { c = 0, v = x; },
        kInnerPoints);
    const Outcome a = run(kPotConst, dirichlet);
    ASSERT_EQ(a.status, 0) << a.err;
    expect_interior(a.output, lin_u, one, zero, 2e-3, 2e-2, kInnerPoints.size());

    const std::string mixed = square_input(
        "u = x, potential on the sides, no flux through top and bottom", 8, 2.0,
        [](double x, double, double nx, double, int& c, double& v) {
            // The exact comparison works because both ends of a top or bottom element have the
            // same y, which makes dy, and with it nx, exactly 0. On the left and right sides nx is
            // -1 or 1.
            if (nx == 0.0)
                c = 1, v = 0.0;
            else
                c = 0, v = x;
        },
        kInnerPoints);
    const Outcome b = run(kPotConst, mixed);
    ASSERT_EQ(b.status, 0) << b.err;
    expect_interior(b.output, lin_u, one, zero, 2e-3, 2e-2, kInnerPoints.size());
    // The solved potentials on top and bottom are x at the nodes.
    for (const Row& r : rows_of(b.output, 2)) {
        // Nodes on the left and right sides are passed over, since their potential was prescribed
        // and not solved for.
        if (r.y == 0.0 || r.y == 2.0) {
            EXPECT_NEAR(r.v[0], r.x, 1e-2) << r.x << ", " << r.y;
        }
    }
}

TEST(ConstantPrograms, QuadraticPotentialOnASquare) {
    // u = x^2 - y^2 with the potential prescribed; the error falls as the
    // boundary is refined.
    double previous = 1e9;
    // Each doubling of m must reduce the largest error. The start value 1e9 lets the first mesh
    // pass. A report without interior rows would leave worst at 0, and the second mesh would then
    // fail on 0 < 0.
    for (int m : {6, 12, 24}) {
        const std::string input = square_input(
            "u = x^2 - y^2", m, 2.0,
            [](double x, double y, double, double, int& c, double& v) { c = 0, v = x * x - y * y; }, kInnerPoints);
        const Outcome o = run(kPotConst, input);
        ASSERT_EQ(o.status, 0) << o.err;
        double worst = 0;
        for (const Row& r : rows_of(o.output, 3)) worst = std::max(worst, std::fabs(r.v[0] - quad_u(r.x, r.y)));
        EXPECT_LT(worst, previous) << m;
        previous = worst;
        // The coarser meshes are judged by the trend alone; the fixed tolerances apply to the
        // finest one.
        if (m == 24) expect_interior(o.output, quad_u, quad_ux, quad_uy, 2e-3, 2e-2, kInnerPoints.size());
    }
}

TEST(ConstantPrograms, LogarithmicPotentialInAnAnnulus) {
    // u = ln r between r = 1 and r = 2: the potential on the outer circle
    // (anticlockwise), the flux -1/r on the hole (clockwise; the outward
    // normal of the region points to the centre there).
    const int outer = 48, inner = 32;
    std::ostringstream t;
    // Gives "80 4 2", then the last nodes 48 and 80: 80 elements, 4 interior points and 2
    // boundaries. The last node of the final boundary must equal the number of elements.
    t << "u = ln r in an annulus\n" << outer + inner << " 4 2\n" << outer << "\n" << outer + inner << "\n";
    char line[128];
    for (int k = 0; k < outer; ++k) {
        // The first point is not repeated at the end, as the program closes each contour itself; a
        // repeated point would make an element of zero length.
        const double a = 2 * M_PI * k / outer;
        std::snprintf(line, sizeof line, "%.9g %.9g\n", 2 * std::cos(a), 2 * std::sin(a));
        t << line;
    }
    for (int k = 0; k < inner; ++k) {
        // The minus sign makes the hole clockwise: k = 1 lies at -11.25 degrees. This keeps the
        // region on the left of the direction of travel, as on the outer circle.
        const double a = -2 * M_PI * k / inner;
        std::snprintf(line, sizeof line, "%.9g %.9g\n", std::cos(a), std::sin(a));
        t << line;
    }
    // Nodes are mid-points of chords and lie slightly inside the circles, at r cos(pi / n): about
    // 1.99572 for the outer one and 0.99518 for the hole. The conditions use these radii, so they
    // are exact for u = ln r at the nodes.
    const double r_outer = 2 * std::cos(M_PI / outer), r_inner = std::cos(M_PI / inner);  // mid-points
    for (int k = 0; k < outer; ++k) {
        std::snprintf(line, sizeof line, "0 %.9g\n", std::log(r_outer));
        t << line;
    }
    for (int k = 0; k < inner; ++k) {
        std::snprintf(line, sizeof line, "1 %.9g\n", -1.0 / r_inner);
        t << line;
    }
    // The four points have radii from about 1.43 to 1.53, well away from both contours.
    t << "1.5 0.1\n-0.3 1.4\n-1.2 -0.9\n0.8 -1.3\n";
    const Outcome o = run(kPotMulti, t.str());
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<Row> rows = rows_of(o.output, 3);
    ASSERT_EQ(rows.size(), 4u);
    for (const Row& r : rows) {
        // rr is the squared radius, so ln r is half its logarithm and the gradient of ln r is (x /
        // rr, y / rr).
        const double rr = r.x * r.x + r.y * r.y;
        EXPECT_NEAR(r.v[0], 0.5 * std::log(rr), 2e-3) << r.x << ", " << r.y;
        EXPECT_NEAR(r.v[1], r.x / rr, 1e-2) << r.x << ", " << r.y;
        EXPECT_NEAR(r.v[2], r.y / rr, 1e-2) << r.x << ", " << r.y;
    }
    // On the hole the solved potential is ln of the node radius.
    const std::vector<Row> nodes = rows_of(o.output, 2);
    ASSERT_EQ(nodes.size(), static_cast<size_t>(outer + inner));
    // Node rows are taken in input order and k counts from 0, so the hole starts at k = outer.
    for (size_t k = outer; k < nodes.size(); ++k) EXPECT_NEAR(nodes[k].v[0], std::log(r_inner), 5e-3) << k;
}

TEST(ConstantPrograms, OneBoundaryCountsGiveTheSingleBoundaryGeometry) {
    // Points, conditions and the interior point of a 2 by 1 rectangle, after the counts.
    const std::string body =
        "0 0\n0.5 0\n1.5 0\n2 0\n2 1\n1.5 1\n0.5 1\n0 1\n"
        "0 0.25\n0 1.0\n0 1.75\n0 2\n0 1.75\n0 1.0\n0 0.25\n0 0\n1.2 0.4\n";
    const Outcome single = run(kPotConst, "Rectangle\n8 1\n" + body);
    const Outcome zero_count = run(kPotMulti, "Rectangle\n8 1 0\n" + body);
    // A boundary count of 1 adds a line with the last node. The 5 does not match the 8 elements,
    // and the run must still succeed and give the same results as a count of 0, which has no such
    // line.
    const Outcome one_count = run(kPotMulti, "Rectangle\n8 1 1\n5\n" + body);
    ASSERT_EQ(single.status, 0) << single.err;
    ASSERT_EQ(zero_count.status, 0) << zero_count.err;
    ASSERT_EQ(one_count.status, 0) << one_count.err;
    EXPECT_EQ(zero_count.output.find("Number of different Boundaries"), std::string::npos);
    EXPECT_NE(one_count.output.find("Number of different Boundaries = 1 \n \nLast node on  boundary  1 =  5 \n"),
              std::string::npos);
    // Both counts give the same numbers, and those of pot_const but for the
    // last digit (the programs differ in their constants for pi).
    const std::vector<Row> a = rows_of(single.output, 2), b = rows_of(zero_count.output, 2),
                           c = rows_of(one_count.output, 2);
    // The sizes are asserted first because the loop below indexes the three lists together.
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(b.size(), 8u);
    ASSERT_EQ(c.size(), 8u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].v[1], c[i].v[1]);
        EXPECT_NEAR(a[i].v[1], b[i].v[1], 1.5e-4);
    }
    // The texts before "Results" differ in the boundary lines, so the comparison starts there. If
    // the word were missing, substr would throw and the test would fail.
    EXPECT_EQ(zero_count.output.substr(zero_count.output.find("Results")),
              one_count.output.substr(one_count.output.find("Results")));
}

// ---------------------------------------------------------------------------
// Bad input: one line on standard error, exit status 1.

std::string gauss_point_text(float x1, float x2, int k) {
    // The coordinate of Gauss point k of an element from x1 to x2 on the x
    // axis, as the integrals compute it, printed so that it reads back.
    const float pts[] = {0.0f, 0.8611363f, -0.8611363f, 0.33998105f, -0.33998105f};
    // Sums and products are formed in double and rounded to float at each assignment. The steps
    // and their order matter, because the refusal tests need a coordinate that hits the Gauss
    // point exactly. For 0 to 2 both ax and bx are 1, so k = 1 gives about 1.8611363. The leading
    // 0 in pts lets k count from 1.
    const float ax = static_cast<float>((static_cast<double>(x2) - x1) / 2.0);
    const float bx = static_cast<float>((static_cast<double>(x2) + x1) / 2.0);
    const float xc = static_cast<float>(static_cast<double>(pts[k]) * ax + bx);
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(xc));
    return text;
}

TEST(ConstantPrograms, RefuseBadInputWithOneLineAndStatusOne) {
    const std::string square = "Square\n4 1\n0 0\n1 0\n1 1\n0 1\n0 0\n0 1\n0 1\n0 0\n0.5 0.5\n";
    // Element 1 from (0, 0) to (2, 0); point 3 on the axis so that node 2
    // is Gauss point 3 of element 1.
    const float node = std::stof(gauss_point_text(0.0f, 2.0f, 3));
    char back[32];
    // Node 2 is the mid-point of x = 2 and point 3, so point 3 must lie at 2 * node - 2. With node
    // about 1.33998 that is about 0.67996, and (2 + 0.67996) / 2 leads back to the node.
    std::snprintf(back, sizeof back, "%.9g", static_cast<double>(2.0f * node - 2.0f));
    const std::string on_node = "Folded\n4 0\n0 0\n2 0\n" + std::string(back) + " 0\n1 5\n0 0\n0 0\n0 0\n0 0\n";

    const struct {
        const char* what;
        const std::string& program;
        std::string input;
        std::string message;
    } cases[] = {
        {"malformed", kPotConst, "Square\n4 0\n0 0\n1 0\n1 1.2.3\n0 1\n",
         "pot_const: in.dat:5: expected the y coordinate of point 3, found \"1.2.3\"\n"},
        {"premature end", kPotConst, "Square\n4 0\n0 0\n1 0\n",
         "pot_const: in.dat:4: expected the x coordinate of point 3, found the end of the file\n"},
        {"16 bits", kPotConst, "Square\n4 0\n0 0\n1 0\n1 1\n0 1\n70000 0\n",
         "pot_const: in.dat:7: expected the code of node 1, an integer from -32768 to 32767, found \"70000\"\n"},
        {"not finite", kPotConst, "Square\n4 0\n0 0\n1 0\n1 1\n0 1\n0 0\n0 1e40\n",
         "pot_const: in.dat:8: expected the prescribed value of node 2, a finite number, found \"1e40\"\n"},
        {"no elements", kPotConst, "Square\n0 0\n",
         "pot_const: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"0\"\n"},
        {"too many elements", kPotMulti, "Square\n101 0 1\n",
         "pot_multi: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"101\"\n"},
        {"too many points", kPotConst, "Square\n4 21\n",
         "pot_const: in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"21\"\n"},
        {"negative points", kPotConst, "Square\n4 -1\n",
         "pot_const: in.dat:2: expected the number of interior points, an integer from 0 to 20, found \"-1\"\n"},
        {"too many boundaries", kPotMulti, "Square\n40 0 6\n",
         "pot_multi: in.dat:2: expected the number of boundaries, an integer of at most 5, found \"6\"\n"},
        {"last node short of N", kPotMulti, "Holes\n8 0 2\n4\n7\n",
         "pot_multi: in.dat:4: expected the last node of boundary 2, which must be 8, found \"7\"\n"},
        {"last nodes not increasing", kPotMulti, "Holes\n9 0 3\n4\n4\n9\n",
         "pot_multi: in.dat:4: expected the last node of boundary 2, an integer from 5 to 8, found \"4\"\n"},
        {"zero length", kPotConst, "Square\n4 0\n0 0\n1 0\n1 0\n0 1\n0 0\n0 0\n0 0\n0 0\n",
         "pot_const: in.dat: element 2 has zero length: points 2 and 3 coincide\n"},
        {"closing zero length", kPotMulti, "Square\n4 0 0\n0 0\n1 0\n1 1\n0 0\n0 0\n0 0\n0 0\n0 0\n",
         "pot_multi: in.dat: element 4 has zero length: points 4 and 1 coincide\n"},
        {"interior point on a Gauss point", kPotConst,
         "Square\n4 1\n0 0\n2 0\n2 2\n0 2\n0 0\n0 0\n0 0\n0 0\n" + gauss_point_text(0.0f, 2.0f, 1) + " 0\n",
         "pot_const: in.dat: interior point 1 lies on a Gauss point of element 1\n"},
        {"node on a Gauss point", kPotConst, on_node, "pot_const: in.dat: node 2 lies on a Gauss point of element 1\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.program, c.input);
        EXPECT_EQ(o.status, 1) << c.what;
        // Comparing the whole text also proves that nothing else is written, such as a second
        // message after the first.
        EXPECT_EQ(o.err, c.message) << c.what;
    }
    // A good file runs.
    EXPECT_EQ(run(kPotConst, square).status, 0);
}

TEST(ConstantPrograms, RefuseFilesThatCannotBeUsed) {
    const std::string square = "Square\n4 0\n0 0\n1 0\n1 1\n0 1\n0 0\n0 1\n0 1\n0 0\n";
    const struct {
        const char* what;
        // What is typed at the prompts. The "./in.dat" case spells the input's name differently,
        // so comparing the two names as text would not reveal that they mean the same file.
        std::string answers;
        std::string message;
    } cases[] = {
        {"missing input", "none.dat\nout.txt\n",
         "pot_const: cannot open the input file \"none.dat\": No such file or directory\n"},
        {"output in no folder", "in.dat\nno/such/out.txt\n",
         "pot_const: cannot create the output file \"no/such/out.txt\": No such file or directory\n"},
        {"output is the input", "in.dat\n./in.dat\n",
         "pot_const: the output file \"./in.dat\" is the input file \"in.dat\"; give another name for the output\n"},
        {"no names", "", "pot_const: standard input ended before the name of the input file was given\n"},
        {"one name", "  in.dat  \n", "pot_const: standard input ended before the name of the output file was given\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(kPotConst, square, c.answers);
        EXPECT_EQ(o.status, 1) << c.what;
        EXPECT_EQ(o.err, c.message) << c.what;
        EXPECT_FALSE(o.has_output) << c.what;
    }
    // The refused output name left the input as it was.
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", square);
    EXPECT_EQ(bem_test::run_program(kPotMulti, dir, "in.dat in.dat").exit_status, 1);
    EXPECT_EQ(bem_test::read_file(dir + "/in.dat"), square);
}

TEST(ConstantPrograms, NamesAreWordsOfAnyLength) {
    const std::string square = "Square\n4 0\n0 0\n1 0\n1 1\n0 1\n0 0\n0 1\n0 1\n0 0\n";
    const std::string dir = bem_test::make_work_dir();
    // The name has 64 characters, to show that long names are not cut off.
    const std::string long_name = std::string(60, 'n') + ".dat";
    bem_test::write_file(dir + "/" + long_name, square);
    // Two names on one line answer both prompts; the second prompt is still written.
    const bem_test::ProgramRun r = bem_test::run_program(kPotConst, dir, "  " + long_name + " result.txt\n");
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // The prompts stand back to back in the captured text, because the typed answers are not
    // echoed there.
    EXPECT_NE(r.out.find("input file:\n Enter the name of the output file:\n"), std::string::npos);
    EXPECT_TRUE(bem_test::file_exists(dir + "/result.txt"));
}

}  // namespace
