// bem_plot run as a user runs it, on reports that the real programs write
// from small problems given here, and on the conformance samples. The SVG and VTK
// files are checked through an XML parser (xmllint's XPath).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

const std::string kBemPlot = BEM_PLOT_PATH;

struct Command {
    int status;
    std::string out, err;
};

// Runs argv[0] (looked up on PATH) with the arguments, console into strings.
Command run(const std::vector<std::string>& argv) {
    const bem_test::ProgramRun r = bem_test::run_command(argv, "");
    return Command{r.exit_status, r.out, r.err};
}

bool have_xmllint() { return run({"xmllint", "--version"}).status == 0; }

#define XMLLINT_OR_SKIP() \
    if (!have_xmllint()) GTEST_SKIP() << "xmllint is not installed (tools/setup.sh installs it)"

// An XPath expression on a file; elements are matched by local name, as the
// SVG elements live in the SVG namespace.
std::string xpath(const std::string& file, const std::string& expr) {
    std::string out = run({"xmllint", "--xpath", expr, file}).out;
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out;
}

double number(const std::string& file, const std::string& expr) { return std::stod(xpath(file, expr)); }

int count(const std::string& file, const std::string& predicate) {
    return static_cast<int>(number(file, "count(//*[" + predicate + "])"));
}

// The values of one attribute over all matching elements, in document order.
std::vector<std::string> attributes(const std::string& file, const std::string& predicate, const std::string& name) {
    const std::string text = xpath(file, "//*[" + predicate + "]/@" + name);
    std::vector<std::string> values;
    const std::string key = " " + name + "=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
        const size_t start = at + key.size();
        const size_t end = text.find('"', start);
        values.push_back(text.substr(start, end - start));
        at = end;
    }
    return values;
}

std::vector<double> numbers_in(const std::string& s) {
    std::string t = s;
    std::replace_if(
        t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 && c != 'e'; }, ' ');
    std::vector<double> v;
    std::istringstream in(t);
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

struct Files {
    std::string report, svg, vtk;
};

// Runs bem_plot on a report text; both outputs into a fresh folder.
Files plot(const std::string& report_text) {
    const std::string dir = bem_test::make_work_dir();
    Files f{dir + "/run.out", dir + "/run.svg", dir + "/run.vtp"};
    bem_test::write_file(f.report, report_text);
    const Command c = run({kBemPlot, f.report, "-o", f.svg, "--vtk", f.vtk});
    EXPECT_EQ(c.status, 0) << c.err;
    return f;
}

// A program's output file for the input text given.
std::string report_of(const std::string& program, const std::string& input) {
    const bem_test::InputRun r = bem_test::run_on_input(program, input);
    EXPECT_TRUE(r.has_output) << program << ": " << r.run.out;
    return r.output;
}

// ---------------------------------------------------------------------------
// Small problems. The unit square with u = x prescribed everywhere, listed
// counterclockwise (the interior problem) or clockwise (the region outside).

const char kSquareCcw[] =
    "Unit square counterclockwise, u = x\n"
    "4 1\n0 0\n1 0\n1 1\n0 1\n"
    "0 0.5\n0 1\n0 0.5\n0 0\n"
    "0.5 0.5\n";

const char kSquareCw[] =
    "Unit square clockwise, u = x outside\n"
    "4 1\n0 0\n0 1\n1 1\n1 0\n"
    "0 0\n0 0.5\n0 1\n0 0.5\n"
    "2 0.5\n";

// Two boundaries: a square of side 4 and a clockwise square hole; u on the
// outside, q = 0 on the hole.
const char kSquareWithHole[] =
    "Square with a hole\n"
    "8 2 2\n4\n8\n"
    "0 0\n4 0\n4 4\n0 4\n"
    "1 1\n1 3\n3 3\n3 1\n"
    "0 2\n0 4\n0 2\n0 0\n"
    "1 0\n1 0\n1 0\n1 0\n"
    "0.5 2\n3.5 2\n";

// Linear elements on the unit square, u = x: node 1 has u on both sides,
// node 2 q on both, nodes 3 and 4 one of each.
const char kLinearSquare[] =
    "Linear square, u = x\n"
    "4 2\n0 0\n1 0\n1 1\n0 1\n"
    "0 0  1 0\n1 0  0 1\n1 1  1 0\n0 0  0 0\n"
    "0.5 0.5\n0.25 0.75\n";

// Tension 10 along x on a 2 by 2 plate, 8 elements; the left side held in x,
// the bottom in y, the rest free or loaded.
const char kPlate[] =
    "Plate in tension\n"
    "8 2 1\n8 0 0 0 0\n100 0.3\n"
    "0 0\n1 0\n2 0\n2 1\n2 2\n1 2\n0 2\n0 1\n"
    "1 0 0 0\n1 0 0 0\n1 10 1 0\n1 10 1 0\n1 0 1 0\n1 0 1 0\n0 0 1 0\n0 0 1 0\n"
    "1 1\n1.5 0.5\n";

struct Problem {
    const char* name;
    const char* program_path;
    const char* program;
    const char* input;
    int elements, interior, boundaries, normals;
};

const Problem kProblems[] = {
    {"square ccw", POT_CONST_PATH, "pot_const", kSquareCcw, 4, 1, 1, 4},
    {"square cw", POT_CONST_PATH, "pot_const", kSquareCw, 4, 1, 1, 4},
    {"square with hole", POT_MULTI_PATH, "pot_multi", kSquareWithHole, 8, 2, 2, 8},
    {"linear square", POT_LINEAR_PATH, "pot_linear", kLinearSquare, 4, 2, 1, 8},
    {"plate", ELASTIC2D_PATH, "elastic2d", kPlate, 8, 2, 1, 8},
};

TEST(BemPlot, CountsOfEveryKindOfItem) {
    XMLLINT_OR_SKIP();
    for (const Problem& p : kProblems) {
        SCOPED_TRACE(p.name);
        const Files f = plot(report_of(p.program_path, p.input));
        EXPECT_EQ(xpath(f.svg, "string(/*/@data-program)"), p.program);
        EXPECT_EQ(count(f.svg, "@class='element'"), p.elements);
        EXPECT_EQ(count(f.svg, "@class='element-number'"), p.elements);
        EXPECT_EQ(count(f.svg, "@class='node'"), p.elements);
        EXPECT_EQ(count(f.svg, "@class='normal'"), p.normals);
        EXPECT_EQ(count(f.svg, "@class='boundary'"), p.boundaries);
        EXPECT_EQ(count(f.svg, "@class='interior'"), p.interior);
        EXPECT_EQ(count(f.svg, "@class='colorbar'"), 1);
        EXPECT_EQ(count(f.svg, "@class='chart'"), 2);
        EXPECT_EQ(count(f.svg, "@class='deformed'"), std::string(p.program) == "elastic2d" ? p.boundaries : 0);
        // Each chart has ticks on both axes, a legend, and a marker per node and series.
        for (const char* chart : {"1", "2"}) {
            const std::string c = "(//*[@class='chart'])[" + std::string(chart) + "]";
            EXPECT_GT(number(f.svg, "count(" + c + "//*[@class='tick'][@data-axis='x'])"), 0);
            EXPECT_GE(number(f.svg, "count(" + c + "//*[@class='tick'][@data-axis='y'])"), 3);
            const double series = number(f.svg, "count(" + c + "//*[@class='series'])");
            EXPECT_EQ(number(f.svg, "count(" + c + "//*[@class='legend-entry'])"), series);
            EXPECT_EQ(number(f.svg, "count(" + c + "//*[@class='value'])"), series * p.elements);
        }

        EXPECT_EQ(xpath(f.vtk, "string(//Piece/@NumberOfPoints)"), std::to_string(p.elements + p.interior));
        EXPECT_EQ(xpath(f.vtk, "string(//Piece/@NumberOfVerts)"), std::to_string(p.interior));
        EXPECT_EQ(xpath(f.vtk, "string(//Piece/@NumberOfLines)"), std::to_string(p.elements));
        // Every data array holds one tuple per point (per cell).
        for (const char* where : {"PointData", "CellData"}) {
            const int arrays = static_cast<int>(number(f.vtk, std::string("count(//") + where + "/DataArray)"));
            ASSERT_GT(arrays, 0);
            for (int a = 1; a <= arrays; ++a) {
                const std::string node = std::string("(//") + where + "/DataArray)[" + std::to_string(a) + "]";
                const double components = number(f.vtk, "string(" + node + "/@NumberOfComponents)");
                const size_t values = numbers_in(xpath(f.vtk, "string(" + node + ")")).size();
                EXPECT_EQ(static_cast<double>(values), components * (p.elements + p.interior))
                    << where << " " << xpath(f.vtk, "string(" + node + "/@Name)");
            }
        }
    }
}

// Start, mid-arrow vertex and end of every element path, in SVG pixels.
struct Segment {
    double x1, y1, xm, ym, x2, y2;
};

std::vector<Segment> element_segments(const std::string& svg) {
    std::vector<Segment> s;
    for (const std::string& d : attributes(svg, "@class='element'", "d")) {
        const std::vector<double> v = numbers_in(d);
        EXPECT_EQ(v.size(), 6u) << d;
        if (v.size() == 6) s.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    return s;
}

TEST(BemPlot, ArrowsFollowTheListingOfTheSquare) {
    XMLLINT_OR_SKIP();
    struct Case {
        const char* name;
        const char* input;
        int turn;  // +1 counterclockwise, -1 clockwise, as seen with y upwards
    };
    for (const Case& c : {Case{"counterclockwise", kSquareCcw, +1}, Case{"clockwise", kSquareCw, -1}}) {
        SCOPED_TRACE(c.name);
        const Files f = plot(report_of(POT_CONST_PATH, c.input));
        const std::vector<Segment> s = element_segments(f.svg);
        ASSERT_EQ(s.size(), 4u);
        double area = 0.0, cx = 0.0, cy = 0.0;
        for (size_t k = 0; k < 4; ++k) {
            const Segment& a = s[k];
            const Segment& b = s[(k + 1) % 4];
            EXPECT_NEAR(a.x2, b.x1, 1e-6);  // each element ends where the next begins
            EXPECT_NEAR(a.y2, b.y1, 1e-6);
            // The arrow head vertex lies inside the element, so its marker points along it.
            const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
            EXPECT_GT((a.xm - a.x1) * dx + (a.ym - a.y1) * dy, 0.0);
            EXPECT_GT((a.x2 - a.xm) * dx + (a.y2 - a.ym) * dy, 0.0);
            area += a.x1 * (-a.y2) - a.x2 * (-a.y1);  // y flipped back upwards
            cx += 0.25 * a.x1;
            cy += 0.25 * a.y1;
        }
        EXPECT_GT(c.turn * area, 0.0);
        // Element 1 runs from (0, 0) along +x (counterclockwise) or +y (clockwise).
        if (c.turn > 0) {
            EXPECT_GT(s[0].x2 - s[0].x1, 0.0);
            EXPECT_NEAR(s[0].y2, s[0].y1, 1e-6);
        } else {
            EXPECT_LT(s[0].y2 - s[0].y1, 0.0);  // up on the page
            EXPECT_NEAR(s[0].x2, s[0].x1, 1e-6);
        }
        // The normals point away from the square for the interior problem,
        // into it for the region outside.
        const std::vector<std::string> x1 = attributes(f.svg, "@class='normal'", "x1"),
                                       y1 = attributes(f.svg, "@class='normal'", "y1"),
                                       x2 = attributes(f.svg, "@class='normal'", "x2"),
                                       y2 = attributes(f.svg, "@class='normal'", "y2");
        ASSERT_EQ(x1.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            const double fx = std::stod(x1[k]), fy = std::stod(y1[k]);
            const double dot = (std::stod(x2[k]) - fx) * (fx - cx) + (std::stod(y2[k]) - fy) * (fy - cy);
            EXPECT_GT(c.turn * dot, 0.0) << "normal " << k + 1;
        }
        // The region shaded is the one solved for: the outside reaches the frame.
        const std::string region = xpath(f.svg, "string(//*[@class='region']/@d)");
        EXPECT_EQ(std::count(region.begin(), region.end(), 'Z'), c.turn > 0 ? 1 : 2);
    }
}

// Interior values of a report: the rows "(x, y) a b c" after the heading.
std::vector<std::vector<double>> rows_after(const std::string& report, const std::string& heading, size_t width) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(report.substr(report.find(heading)));
    std::string line;
    while (std::getline(in, line)) {
        std::replace_if(
            line.begin(), line.end(), [](char ch) { return ch == '(' || ch == ')' || ch == ','; }, ' ');
        std::istringstream ls(line);
        std::vector<double> v;
        double x;
        while (ls >> x) v.push_back(x);
        if (v.size() == width)
            rows.push_back(v);
        else if (!rows.empty())
            break;
    }
    return rows;
}

TEST(BemPlot, ColourBarSpansTheInteriorValues) {
    XMLLINT_OR_SKIP();
    {
        const std::string report = report_of(POT_MULTI_PATH, kSquareWithHole);
        const auto rows = rows_after(report, "Interior Points", 5);
        ASSERT_EQ(rows.size(), 2u);
        const Files f = plot(report);
        EXPECT_EQ(xpath(f.svg, "string(//*[@class='colorbar']/@data-quantity)"), "u");
        EXPECT_DOUBLE_EQ(number(f.svg, "string(//*[@class='colorbar']/@data-min)"), std::min(rows[0][2], rows[1][2]));
        EXPECT_DOUBLE_EQ(number(f.svg, "string(//*[@class='colorbar']/@data-max)"), std::max(rows[0][2], rows[1][2]));
    }
    {
        // elastic2d colours by the von Mises stress; for uniform tension 10
        // with nu = 0.3 that is sqrt(0.5 (10^2 + 3^2 + 7^2)) = sqrt(79) everywhere,
        // to within 7 % on this coarse plate.
        const std::string report = report_of(ELASTIC2D_PATH, kPlate);
        const auto rows = rows_after(report, "Interior point stresses", 5);
        ASSERT_EQ(rows.size(), 2u);
        std::vector<double> vm;
        for (const auto& r : rows) {
            const double sz = 0.3 * (r[2] + r[4]);
            vm.push_back(std::sqrt(
                0.5 * ((r[2] - r[4]) * (r[2] - r[4]) + (r[4] - sz) * (r[4] - sz) + (sz - r[2]) * (sz - r[2])) +
                3.0 * r[3] * r[3]));
        }
        const Files f = plot(report);
        EXPECT_EQ(xpath(f.svg, "string(//*[@class='colorbar']/@data-quantity)"), "von Mises");
        const double lo = number(f.svg, "string(//*[@class='colorbar']/@data-min)");
        const double hi = number(f.svg, "string(//*[@class='colorbar']/@data-max)");
        EXPECT_NEAR(lo, std::min(vm[0], vm[1]), 1e-9);
        EXPECT_NEAR(hi, std::max(vm[0], vm[1]), 1e-9);
        EXPECT_NEAR(lo, std::sqrt(79.0), 0.07 * std::sqrt(79.0));
        EXPECT_NEAR(hi, std::sqrt(79.0), 0.07 * std::sqrt(79.0));
        // The colour of each point is its own value.
        const std::vector<std::string> values = attributes(f.svg, "@class='interior'", "data-value");
        ASSERT_EQ(values.size(), 2u);
        EXPECT_NEAR(std::stod(values[0]), vm[0], 1e-9);
    }
}

TEST(BemPlot, BoundariesCloseOnThemselves) {
    XMLLINT_OR_SKIP();
    const Files f = plot(report_of(POT_MULTI_PATH, kSquareWithHole));
    EXPECT_EQ(count(f.svg, "@class='boundary'][@data-boundary='1']/*[@class='element'"), 4);
    EXPECT_EQ(count(f.svg, "@class='boundary'][@data-boundary='2']/*[@class='element'"), 4);
    EXPECT_EQ(xpath(f.svg, "string(//*[@class='element'][@data-element='4']/@data-to)"), "1");
    EXPECT_EQ(xpath(f.svg, "string(//*[@class='element'][@data-element='8']/@data-to)"), "5");
    EXPECT_EQ(
        attributes(f.svg, "@class='node'", "data-kind"),
        (std::vector<std::string>{"potential", "potential", "potential", "potential", "flux", "flux", "flux", "flux"}));
    // The hole is left out of the shaded region: two closed loops, nothing more.
    const std::string region = xpath(f.svg, "string(//*[@class='region']/@d)");
    EXPECT_EQ(std::count(region.begin(), region.end(), 'Z'), 2);
    // The chart breaks its lines between the boundaries.
    const std::string series = xpath(f.svg, "string((//*[@class='series'])[1]/@d)");
    EXPECT_EQ(std::count(series.begin(), series.end(), 'M'), 2);
    // VTK: element 4 from point 4 back to 1, element 8 from point 8 back to 5 (0-based).
    const std::vector<double> lines = numbers_in(xpath(f.vtk, "string(//Lines/DataArray[@Name='connectivity'])"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[6], 3);
    EXPECT_EQ(lines[7], 0);
    EXPECT_EQ(lines[14], 7);
    EXPECT_EQ(lines[15], 4);
}

TEST(BemPlot, PrescribedKindsOfLinearAndElasticNodes) {
    XMLLINT_OR_SKIP();
    const Files linear = plot(report_of(POT_LINEAR_PATH, kLinearSquare));
    EXPECT_EQ(attributes(linear.svg, "@class='node'", "data-kind"),
              (std::vector<std::string>{"potential", "flux", "mixed", "mixed"}));
    const Files plate = plot(report_of(ELASTIC2D_PATH, kPlate));
    EXPECT_EQ(
        attributes(plate.svg, "@class='node'", "data-kind"),
        (std::vector<std::string>{"traction-x displacement-y", "traction-x displacement-y", "traction", "traction",
                                  "traction", "traction", "displacement-x traction-y", "displacement-x traction-y"}));
    // The chart marks the prescribed tractions: node 3 and 4 at 10 in x.
    const std::string tx = "@class='value'][@data-name='traction x'";
    EXPECT_EQ(attributes(plate.svg, tx, "data-prescribed"),
              (std::vector<std::string>{"true", "true", "true", "true", "true", "true", "false", "false"}));
    EXPECT_EQ(attributes(plate.svg, tx, "data-value")[2], "10");
}

TEST(BemPlot, DeformedPlateStretchesAwayFromTheHeldSide) {
    XMLLINT_OR_SKIP();
    const Files f = plot(report_of(ELASTIC2D_PATH, kPlate));
    const double m = number(f.svg, "string(//*[@class='deformed']/@data-magnification)");
    EXPECT_GT(m, 0.0);
    const double mantissa = m / std::pow(10.0, std::floor(std::log10(m)));  // a round number
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9);
    std::vector<double> xs;
    for (const Segment& s : element_segments(f.svg)) xs.insert(xs.end(), {s.x1, s.x2});
    const std::vector<double> d = numbers_in(xpath(f.svg, "string(//*[@class='deformed']/@d)"));
    ASSERT_EQ(d.size(), 32u);  // both ends and the node of every element
    std::vector<double> dx;
    for (size_t k = 0; k < d.size(); k += 2) dx.push_back(d[k]);
    // The left side is held in x; the loaded right side moves right.
    EXPECT_NEAR(*std::min_element(dx.begin(), dx.end()), *std::min_element(xs.begin(), xs.end()), 0.01);
    EXPECT_GT(*std::max_element(dx.begin(), dx.end()), *std::max_element(xs.begin(), xs.end()) + 5.0);

    // VTK: the interior displacement and stresses as the report gives them.
    const std::string report = report_of(ELASTIC2D_PATH, kPlate);
    const auto disp = rows_after(report, "Interior point displacements", 4);
    const std::vector<double> pd = numbers_in(xpath(f.vtk, "string(//PointData/DataArray[@Name='displacement'])"));
    ASSERT_EQ(pd.size(), 30u);
    EXPECT_DOUBLE_EQ(pd[24], disp[0][2]);
    EXPECT_DOUBLE_EQ(pd[25], disp[0][3]);
    const std::vector<double> tr = numbers_in(xpath(f.vtk, "string(//CellData/DataArray[@Name='traction'])"));
    ASSERT_EQ(tr.size(), 30u);
    EXPECT_DOUBLE_EQ(tr[3 * (2 + 2)], 10.0);  // cell 3 (after 2 vertices) is element 3, loaded by 10 in x
}

TEST(BemPlot, SamplesOfEveryProgram) {
    XMLLINT_OR_SKIP();
    const std::string dir = bem_test::conformance_dir();
    if (dir.empty()) FAIL() << "the conformance samples are missing from tests/conformance";
    struct Case {
        const char* file;
        const char* program;
        int elements, interior;
    };
    for (const Case& c :
         {Case{"pot_const_u_x.out", "pot_const", 16, 3}, Case{"pot_multi_hole.out", "pot_multi", 24, 4},
          Case{"pot_linear_u_x.out", "pot_linear", 16, 3}, Case{"elastic2d_tension_mixed.out", "elastic2d", 48, 3},
          Case{"pot_const_tiny.out", "pot_const", 4, 0}}) {
        SCOPED_TRACE(c.file);
        if (!bem_test::file_exists(dir + "/" + c.file)) continue;
        const Files f = plot(bem_test::read_file(dir + "/" + c.file));
        EXPECT_EQ(xpath(f.svg, "string(/*/@data-program)"), c.program);
        EXPECT_EQ(count(f.svg, "@class='element'"), c.elements);
        EXPECT_EQ(count(f.svg, "@class='interior'"), c.interior);
        EXPECT_EQ(count(f.svg, "@class='colorbar'"), c.interior > 0 ? 1 : 0);
        EXPECT_EQ(xpath(f.vtk, "string(//Piece/@NumberOfPoints)"), std::to_string(c.elements + c.interior));
    }
}

TEST(BemPlot, CommandLine) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", kSquareCcw);
    bem_test::write_file(dir + "/run.out", report_of(POT_CONST_PATH, kSquareCcw));

    const Command help = run({kBemPlot, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: bem_plot REPORT"), std::string::npos);

    // Without -o the picture goes beside the report; with only --vtk no picture.
    EXPECT_EQ(run({kBemPlot, dir + "/run.out"}).status, 0);
    EXPECT_TRUE(bem_test::file_exists(dir + "/run.svg"));
    std::remove((dir + "/run.svg").c_str());
    EXPECT_EQ(run({kBemPlot, dir + "/run.out", "--vtk", dir + "/run.vtp"}).status, 0);
    EXPECT_TRUE(bem_test::file_exists(dir + "/run.vtp"));
    EXPECT_FALSE(bem_test::file_exists(dir + "/run.svg"));

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case refused[] = {
        {"no report", {kBemPlot}, 64, "bem_plot: no report given; try 'bem_plot --help'\n"},
        {"unknown option",
         {kBemPlot, dir + "/run.out", "--png"},
         64,
         "bem_plot: unknown option '--png'; try 'bem_plot --help'\n"},
        {"-o without a name", {kBemPlot, dir + "/run.out", "-o"}, 64, "-o needs a file name"},
        {"missing file",
         {kBemPlot, dir + "/none.out"},
         1,
         "cannot open " + dir + "/none.out: No such file or directory\n"},
        {"an input file", {kBemPlot, dir + "/in.dat", "-o", dir + "/x.svg"}, 1, "no echo of the extreme points"},
        {"unwritable output",
         {kBemPlot, dir + "/run.out", "-o", dir + "/no/such/dir/x.svg"},
         1,
         "cannot create the file"},
    };
    for (const Case& c : refused) {
        const Command r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    }
    EXPECT_FALSE(bem_test::file_exists(dir + "/x.svg"));
    const Command version = run({kBemPlot, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("bem_plot (bem2d) ", 0), 0u) << version.out;
}

}  // namespace
