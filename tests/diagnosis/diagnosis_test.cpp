// Each kind of warning and note on a small input that has the fault,
// through the real programs: the message exactly, and the report, the
// console and the exit status the same as in the quiet run (-q), which
// prints none of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"
#include "tests/support/readme_table.hpp"

namespace {

const std::map<std::string, std::string> kPrograms = {{"pot_const", POT_CONST_PATH},
                                                      {"pot_multi", POT_MULTI_PATH},
                                                      {"pot_linear", POT_LINEAR_PATH},
                                                      {"elastic2d", ELASTIC2D_PATH}};

struct Outcome {
    bem_test::ProgramRun run;
    std::string report;
};

Outcome run_on(const std::string& program, const std::string& input, bool quiet) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    std::vector<std::string> argv = {kPrograms.at(program)};
    if (quiet) argv.push_back("-q");
    argv.push_back("in.dat");
    argv.push_back("out.txt");
    Outcome r{bem_test::run_command(argv, dir), ""};
    if (bem_test::file_exists(dir + "/out.txt")) r.report = bem_test::read_file(dir + "/out.txt");
    std::filesystem::remove_all(dir);
    return r;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct Case {
    const char* what;
    const char* program;
    std::string input;
    std::string message;  // the whole of standard error, without "PROGRAM: in.dat: "
};

// The unit square and the square [0, 4]^2 with the hole [1.5, 2.5]^2, one
// element a side; HOLE_CW lists the hole clockwise, HOLE_ACW anticlockwise.
const std::string kSquare = "0 0\n1 0\n1 1\n0 1\n";
const std::string kOuterAcw = "0 0\n4 0\n4 4\n0 4\n";
const std::string kOuterCw = "0 0\n0 4\n4 4\n4 0\n";
const std::string kHoleCw = "1.5 1.5\n1.5 2.5\n2.5 2.5\n2.5 1.5\n";
const std::string kHoleAcw = "1.5 1.5\n2.5 1.5\n2.5 2.5\n1.5 2.5\n";
const std::string kTwoConditions = "0 0\n0 0\n0 1\n0 0\n1 0\n1 0\n1 0\n1 0\n";
const std::string kElasticHead = "Plate\n4 0 1\n4 0 0 0 0\n";
const std::string kNear =
    "the four-point rule is not accurate there (bem_field evaluates points near the boundary "
    "accurately)";

const std::vector<Case> kCases = {
    // u = y on the unit square: fluxes -1, 0, 1, 0 add up to 0.
    {"no potential, fluxes in balance", "pot_const", "Flux only\n4 0\n" + kSquare + "1 -1\n1 0\n1 1\n1 0\n",
     "warning: no potential is prescribed anywhere: the solution is fixed only up to a constant, and the "
     "potentials reported are one arbitrary choice; prescribe the potential somewhere\n"},
    // q = 1 on four sides of length 1: 4 flows out, and nothing is a source.
    {"no potential, net flux", "pot_const", "Flux only\n4 0\n" + kSquare + "1 1\n1 1\n1 1\n1 1\n",
     "warning: no potential is prescribed anywhere: the solution is fixed only up to a constant, and the "
     "potentials reported are one arbitrary choice; prescribe the potential somewhere\n"
     "warning: the prescribed fluxes add up to 4 over the boundary, not 0: 100 % of the gross flux 4, more than the "
     "5 % that sampled exact data leave; no potential has these fluxes, so the problem has no solution\n"},
    {"no potential, linear elements", "pot_linear",
     "Flux only\n4 0\n" + kSquare + "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n",
     "warning: no potential is prescribed anywhere: the solution is fixed only up to a constant, and the "
     "potentials reported are one arbitrary choice; prescribe the potential somewhere\n"
     "warning: the prescribed fluxes add up to 4 over the boundary, not 0: 100 % of the gross flux 4, more than the "
     "5 % that sampled exact data leave; no potential has these fluxes, so the problem has no solution\n"},
    // Two bodies: potentials on the first fix nothing of the second, whose
    // fluxes (those of u = y) are in balance.
    {"a body with no potential", "pot_multi",
     "Two bodies\n8 0 2\n4\n8\n" + kSquare + "2 0\n3 0\n3 1\n2 1\n" + "0 0\n0 0\n0 1\n0 0\n1 -1\n1 0\n1 1\n1 0\n",
     "warning: no potential is prescribed on the body within boundary 2 (nodes 5 to 8): its potentials are fixed "
     "only up to a constant, and those reported are one arbitrary choice; prescribe the potential somewhere on it\n"},
    // Tractions everywhere: nothing holds the body.
    {"three rigid motions free", "elastic2d",
     kElasticHead + "1 0.3\n" + kSquare + "1 0 1 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements leave 3 of the 3 rigid-body motions (two translations and a "
     "rotation) free: the displacements are fixed only up to them; prescribe displacements that stop every rigid "
     "motion\n"},
    // The first body held all round, the second by nothing.
    {"a body with its rigid motions free", "elastic2d",
     "Two bodies\n8 0 2\n4 8 0 0 0\n1 0.3\n" + kSquare + "2 0\n3 0\n3 1\n2 1\n" +
         "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements of the body within boundary 2 (nodes 5 to 8) leave 3 of the 3 "
     "rigid-body motions (two translations and a rotation) free: its displacements are fixed only up to them; "
     "prescribe displacements that stop every rigid motion\n"},
    // u_x at (0.5, 0) and at (0.5, 1): directions (1, 0, 0) and (1, 0, -1); y is free.
    {"a translation free", "elastic2d", kElasticHead + "1 0.3\n" + kSquare + "0 0 1 0\n1 0 1 0\n0 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements do not stop a translation along (0, 1): the displacements are fixed "
     "only up to it; prescribe a displacement in that direction\n"},
    // Both displacements at (0.5, 0) alone: the body may turn about that node.
    {"a rotation free", "elastic2d", kElasticHead + "1 0.3\n" + kSquare + "0 0 0 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements do not stop a rotation about (0.5, 0): the displacements are fixed "
     "only up to it; prescribe a displacement at a node away from that point, across the line that joins them\n"},
    {"pressure not determined", "elastic2d",
     kElasticHead + "1 0.5\n" + kSquare + "0 0 0 0\n0 0.1 0 0\n0 0 0 0\n0 0 0 0\n",
     "warning: Poisson's ratio is 0.5 and no traction is prescribed anywhere: the body is incompressible and "
     "held all round, so a uniform pressure moves nothing and the pressure (the mean stress) is not determined; "
     "the stresses reported are one arbitrary choice; prescribe a traction on part of the boundary\n"},
    // 1 - 2 nu = 2e-5: the mean stress is off by 1 where the stresses are 10
    // (the unit square, 4 elements a side, held by the displacements of
    // sigma_x = 10); here, with one element a side, the tractions lose
    // digits as well.
    {"pressure nearly undetermined", "elastic2d",
     kElasticHead + "1 0.49999\n" + kSquare + "0 0 0 0\n0 0.1 0 0\n0 0 0 0\n0 0 0 0\n",
     "warning: Poisson's ratio is 0.49999, so near 0.5 (1 - 2 nu = 2e-05) that, with no traction prescribed "
     "anywhere, the body is nearly incompressible and held all round: the pressure (the mean stress) is nearly "
     "undetermined, and the stresses reported may be off by a uniform pressure; prescribe a traction on part of "
     "the boundary\n"
     "warning: single precision leaves about 2 correct digits in the solution of the equations (measured against "
     "them solved in double precision): the y traction at node 3 is -10676, where the double-precision solution "
     "has -10693; Poisson's ratio so near 0.5 (1 - 2 nu = 2e-05) leaves the mean stress of a body held all round "
     "nearly undetermined: prescribe a traction on part of the boundary\n"},
    {"hole anticlockwise", "pot_multi", "Hole\n8 0 2\n4\n8\n" + kOuterAcw + kHoleAcw + kTwoConditions,
     "warning: boundary 2 (nodes 5 to 8) lies inside boundary 1 and runs anticlockwise; a hole must run "
     "clockwise\n"},
    {"both reversed", "pot_multi", "Hole\n8 0 2\n4\n8\n" + kOuterCw + kHoleAcw + kTwoConditions,
     "warning: boundary 1 (nodes 1 to 4) runs clockwise and boundary 2 inside it anticlockwise: both run the "
     "wrong way round; an outer boundary must run anticlockwise and a hole clockwise\n"},
    {"outer boundary clockwise", "pot_multi", "Hole\n8 0 2\n4\n8\n" + kOuterCw + kHoleCw + kTwoConditions,
     "warning: boundary 1 (nodes 1 to 4) runs clockwise although boundary 2 lies inside it; an outer boundary "
     "must run anticlockwise\n"},
    {"hole outside", "pot_multi",
     "Hole\n8 0 2\n4\n8\n" + kOuterAcw + "5.5 1.5\n5.5 2.5\n6.5 2.5\n6.5 1.5\n" + kTwoConditions,
     "warning: boundary 2 (nodes 5 to 8) runs clockwise but lies outside the other boundaries; a hole must lie "
     "inside the outer boundary\n"},
    // The same nesting test in elastic2d, all displacements prescribed.
    {"hole anticlockwise in elastic2d", "elastic2d",
     "Hole\n8 0 2\n4 8 0 0 0\n1 0.3\n" + kOuterAcw + kHoleAcw + "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n" +
         "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n",
     "warning: boundary 2 (nodes 5 to 8) lies inside boundary 1 and runs anticlockwise; a hole must run "
     "clockwise\n"},
    {"a boundary crossing itself, linear elements", "pot_linear",
     "Bow tie\n4 0\n0 0\n1 1\n1 0\n0 1\n0 0 0 0\n0 0 0 0\n0 1 0 1\n0 0 0 0\n",
     "warning: elements 1 and 3 of the boundary cross at (0.5, 0.5): a boundary must not cross itself\n"},
    // (0,0)-(1,1) and (1,0)-(0,1) cross at the centre.
    {"a boundary crossing itself", "pot_const", "Bow tie\n4 0\n0 0\n1 1\n1 0\n0 1\n0 0\n0 0\n0 1\n0 0\n",
     "warning: elements 1 and 3 of the boundary cross at (0.5, 0.5): a boundary must not cross itself\n"},
    // The hole [3, 5] x [1, 3] reaches across the side x = 4 at y = 3 and y = 1.
    {"two boundaries crossing", "pot_multi",
     "Overlap\n8 0 2\n4\n8\n" + kOuterAcw + "3 1\n3 3\n5 3\n5 1\n" + kTwoConditions,
     "warning: element 2 of boundary 1 and element 6 of boundary 2 cross at (4, 3): boundaries must not cross "
     "each other\n"},
    // (0,0), (1,0), (2,0): every pair of elements are neighbours, so nothing crosses.
    {"collinear corners", "pot_const", "Flat\n3 0\n0 0\n1 0\n2 0\n0 0\n0 1\n0 0\n",
     "warning: the boundary encloses no area: its points lie on one line, so there is no region inside it; check "
     "its points\n"},
    {"exterior problem", "pot_const", "Outside\n4 0\n0 0\n0 2\n2 2\n2 0\n0 0\n0 0\n0 1\n0 0\n",
     "note: the boundary runs clockwise: the region outside it is solved (an exterior problem)\n"},
    {"interior point inside the exterior problem's boundary", "pot_const",
     "Outside\n4 1\n0 0\n0 2\n2 2\n2 0\n0 0\n0 0\n0 1\n0 0\n1 1\n",
     "note: the boundary runs clockwise: the region outside it is solved (an exterior problem)\n"
     "warning: interior point 1 (1, 1) lies inside the boundary, outside the exterior region that is solved: its "
     "values solve nothing\n"},
    // Sides of length 2: (1, 0.5) lies 0.5 from the bottom; (1, 1) is the centre, 1 from every side.
    {"interior points outside and near the boundary", "pot_const",
     "Points\n4 3\n0 0\n2 0\n2 2\n0 2\n0 0\n0 0\n0 1\n0 0\n3 1\n1 0.5\n1 1\n",
     "warning: interior point 1 (3, 1) lies outside the region: its values solve nothing\n"
     "warning: interior point 2 (1, 0.5) lies 0.5 from element 1, closer than half its length 2: " +
         kNear + "\n"},
    // (0.5, 0) is node 1, the mid-point of the bottom.
    {"interior point on a node", "pot_const", "On a node\n4 1\n" + kSquare + "0 0\n1 0\n0 1\n1 0\n0.5 0\n",
     "warning: interior point 1 (0.5, 0) lies on element 1: the interior formula gives a point on the boundary about "
     "half of the boundary value there, not the value (bem_field evaluates points on the boundary)\n"},
    // (0.8, 0.2) lies 0.2 above element 2 (0.25 long, from 0.75 to 1), its
    // nearest, and hypot(0.05, 0.2) = 0.206 from element 1 (0.75 long).
    {"interior point near an element that is not the nearest", "pot_const",
     "Near a long element\n6 1\n0 0\n0.75 0\n1 0\n1.75 0\n1.75 1.5\n0 1.5\n0 0\n0 0\n0 0\n0 0\n0 1\n0 0\n0.8 0.2\n",
     "warning: interior point 1 (0.8, 0.2) lies 0.206 from element 1, closer than half its length 0.75: " + kNear +
         "\n"},
    {"interior point in a hole", "pot_multi", "Hole\n8 1 2\n4\n8\n" + kOuterAcw + kHoleCw + kTwoConditions + "2 2\n",
     "warning: interior point 1 (2, 2) lies in the hole bounded by boundary 2 (nodes 5 to 8): its values solve "
     "nothing\n"},
    // Lengths 0.4, 1.6, 2, 2, 2, 0.9, 1.1: the one ratio beyond 3 is 4 (elements 1, 2).
    {"neighbours of very different lengths", "pot_const",
     "Ratio\n6 0\n0 0\n0.4 0\n2 0\n2 2\n0 2\n0 1.1\n0 0\n0 0\n0 0\n0 1\n0 0\n0 0\n",
     "warning: elements 1 and 2 are neighbours whose lengths (0.4 and 1.6) differ by a factor of 4.00: the "
     "four-point rule is inaccurate next to the shorter one; keep neighbours within a factor of 2\n"},
    // The bottom in 10 elements of 0.1 and 0.5 in turn, then sides of 3: 9
    // pairs along the bottom, 0.5 against 3 at the corner (3, 0), and 3
    // against 0.1 at (0, 0), the worst.
    {"many neighbours of very different lengths", "pot_const",
     "Alternating\n13 0\n0 0\n0.1 0\n0.6 0\n0.7 0\n1.2 0\n1.3 0\n1.8 0\n1.9 0\n2.4 0\n2.5 0\n3 0\n3 3\n0 "
     "3\n" +
         repeat("0 0\n", 10) + "1 0\n0 1\n1 0\n",
     "warning: 11 pairs of neighbouring elements of the boundary differ in length by more than a factor of 3, most "
     "of all elements 13 and 1 (lengths 3 and 0.1, a factor of 30.00): the four-point rule is inaccurate next to "
     "the shorter ones; keep neighbours within a factor of 2\n"},
};

struct Refused {
    const char* what;
    const char* program;
    std::string input;
    std::string refusal;
    std::string note;
};

// A problem after its counts: the unit square, potential 0 and 1.
const std::string kSquareProblem = "0 0\n1 0\n1 1\n0 1\n0 0\n0 0\n0 1\n0 1\n";
const std::vector<Refused> kRefusals = {
    {"title left out", "pot_const", "4 0\n" + kSquareProblem,
     "pot_const: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"0\"\n",
     "pot_const: in.dat: note: the first line is always the title: line 1 (\"4 0\") was taken as the title "
     "although it looks like data; is the title line missing?\n"},
    {"title left out, linear elements", "pot_linear", "4 0\n0 0\n1 0\n1 1\n0 1\n0 0 0 0\n0 0 0 0\n",
     "pot_linear: in.dat:2: expected the number of boundary elements, an integer from 3 to 80, found \"0\"\n",
     "pot_linear: in.dat: note: the first line is always the title: line 1 (\"4 0\") was taken as the title "
     "although it looks like data; is the title line missing?\n"},
    // The counts taken for the title shift everything: the refusal comes on line 3.
    {"title left out, elastic2d", "elastic2d", "4 0 1\n4 0 0 0 0\n1 0.3\n" + kSquare,
     "elastic2d: in.dat:3: expected the last node of boundary 4, an integer, found \"0.3\"\n",
     "elastic2d: in.dat: note: the first line is always the title: line 1 (\"4 0 1\") was taken as the title "
     "although it looks like data; is the title line missing?\n"},
    {"title of 120 characters", "pot_const", std::string(120, 'A') + "\n4 0\n" + kSquareProblem,
     "pot_const: in.dat:1: expected the number of boundary elements, an integer from 1 to 100, found \"" +
         std::string(21, 'A') + "\"\n",
     "pot_const: in.dat: note: the first line is always the title, and at most 99 of its characters are taken: "
     "line 1 has 120, and the rest was read as data; shorten the title\n"},
    {"title on two lines", "pot_multi", "Unit square\nu = y\n4 0 1\n4\n" + kSquareProblem,
     "pot_multi: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"u\"\n",
     "pot_multi: in.dat: note: the first line is always the title, and only the first line: line 2 was read as "
     "data\n"},
    // A count that is simply wrong, under a title: no note.
    {"a wrong count", "pot_const", "Square\n0 0\n",
     "pot_const: in.dat:2: expected the number of boundary elements, an integer from 1 to 100, found \"0\"\n", ""},
};

TEST(Diagnosis, EachKindOfWarningIsOneLineAndChangesNothingElse) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Outcome loud = run_on(c.program, c.input, false);
        const Outcome quiet = run_on(c.program, c.input, true);
        // Every line of the message starts with the program and the file.
        std::string expected;
        for (std::size_t at = 0; at < c.message.size();) {
            const std::size_t end = c.message.find('\n', at) + 1;
            expected += std::string(c.program) + ": in.dat: " + c.message.substr(at, end - at);
            at = end;
        }
        EXPECT_EQ(loud.run.err, expected);
        EXPECT_EQ(quiet.run.err, "");
        EXPECT_EQ(loud.run.exit_status, quiet.run.exit_status);
        EXPECT_EQ(loud.run.out, quiet.run.out);
        EXPECT_EQ(loud.report, quiet.report);
        EXPECT_NE(loud.report.find("("), std::string::npos);  // a report with results
    }
}

// In the dialogue the warning comes after the prompts, on standard error;
// the console text on standard output is that of the quiet dialogue.
TEST(Diagnosis, TheDialogueShowsTheSameWarning) {
    const std::string input = "Hole\n8 0 2\n4\n8\n" + kOuterAcw + kHoleAcw + kTwoConditions;
    const bem_test::InputRun loud = bem_test::run_on_input(POT_MULTI_PATH, input);
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    const bem_test::ProgramRun quiet = bem_test::run_command({POT_MULTI_PATH, "-q"}, dir, "in.dat\nout.txt\n");
    EXPECT_EQ(loud.run.err,
              "pot_multi: in.dat: warning: boundary 2 (nodes 5 to 8) lies inside boundary 1 and runs anticlockwise; "
              "a hole must run clockwise\n");
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(loud.run.out, quiet.out);
    EXPECT_EQ(loud.run.exit_status, quiet.exit_status);
    EXPECT_EQ(loud.output, bem_test::read_file(dir + "/out.txt"));
    std::filesystem::remove_all(dir);
}

// A Dirichlet problem (u = 1) on the 32-gon inscribed in the circle of radius r.
std::string dirichlet_circle(double r) {
    std::string input = "Circle\n32 0\n";
    char row[64];
    for (int i = 0; i < 32; ++i) {
        const double t = 2.0 * std::numbers::pi * i / 32;
        std::snprintf(row, sizeof row, "%.7f %.7f\n", r * std::cos(t), r * std::sin(t));
        input += row;
    }
    for (int i = 0; i < 32; ++i) input += "0 1\n";
    return input;
}

// A Dirichlet problem (u = 1) on the n-gon inscribed in the circle of radius r.
std::string dirichlet_polygon(int n, double r) {
    std::string input = "Polygon\n" + std::to_string(n) + " 0\n";
    char row[64];
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        std::snprintf(row, sizeof row, "%.8g %.8g\n", r * std::cos(t), r * std::sin(t));
        input += row;
    }
    for (int i = 0; i < n; ++i) input += "0 1\n";
    return input;
}

// The annulus of radii 2 and 1 (24 + 16 elements) with the fluxes of
// u = ln r prescribed everywhere, sampled at the mid-points (at radius
// R cos(pi / n)): they add up to 2 (24 tan(pi / 24) - 16 tan(pi / 16)) =
// -0.046, 0.36 % of the gross flux 12.7, which is sampling, not a fault.
std::string annulus_of_sampled_fluxes() {
    std::string input = "Annulus, fluxes of u = ln r\n40 0 2\n24\n40\n";
    char row[64];
    for (int i = 0; i < 40; ++i) {
        const bool outer = i < 24;
        const double t = (outer ? 2.0 : -2.0) * std::numbers::pi * (outer ? i : i - 24) / (outer ? 24 : 16);
        std::snprintf(row, sizeof row, "%.7g %.7g\n", (outer ? 2.0 : 1.0) * std::cos(t),
                      (outer ? 2.0 : 1.0) * std::sin(t));
        input += row;
    }
    for (int i = 0; i < 40; ++i) {
        const bool outer = i < 24;
        const double q = (outer ? 1.0 : -1.0) / ((outer ? 2.0 : 1.0) * std::cos(std::numbers::pi / (outer ? 24 : 16)));
        std::snprintf(row, sizeof row, "1 %.7g\n", q);
        input += row;
    }
    return input;
}

TEST(Diagnosis, SampledExactFluxesPassTheBalance) {
    EXPECT_EQ(run_on("pot_multi", annulus_of_sampled_fluxes(), false).run.err,
              "pot_multi: in.dat: warning: no potential is prescribed anywhere: the solution is fixed only up to a "
              "constant, and the potentials reported are one arbitrary choice; prescribe the potential somewhere\n");
}

TEST(Diagnosis, DigitsLostAtTheDegenerateScaleAreMeasuredAndTheCauseNamed) {
    // The 32-gon's capacity is 0.996064 r: at r = 1 / 0.996064 it is 1 and G
    // is nearly singular; the fluxes of u = 1, which are 0, come out near
    // 100 and lose all but one digit of the solution of their equations.
    const std::string input = dirichlet_circle(1.0 / 0.996064);
    const Outcome loud = run_on("pot_const", input, false);
    const Outcome quiet = run_on("pot_const", input, true);
    EXPECT_EQ(loud.run.exit_status, quiet.run.exit_status);
    EXPECT_EQ(loud.report, quiet.report);
    EXPECT_EQ(quiet.run.err, "");
    EXPECT_EQ(loud.run.err,
              "pot_const: in.dat: warning: single precision leaves about 1 correct digit in the solution of the "
              "equations (measured against them solved in double precision): the flux at node 13 is -102.27, where "
              "the double-precision solution has -106.51; the boundary's logarithmic capacity is 1.000, close to 1, "
              "where G is singular for a problem with the potential prescribed everywhere (the degenerate scale): "
              "scale the coordinates (by 2, say; the fluxes then come out halved)\n");
    // Scaled by 2, the same problem is well conditioned and silent.
    EXPECT_EQ(run_on("pot_const", dirichlet_circle(2.0 / 0.996064), false).run.err, "");
}

// The refusal line stays as it is; the note follows it, and -q drops it.
TEST(Diagnosis, ARefusalThatTheTitleLineExplainsGetsANote) {
    for (const Refused& c : kRefusals) {
        SCOPED_TRACE(c.what);
        const Outcome loud = run_on(c.program, c.input, false);
        const Outcome quiet = run_on(c.program, c.input, true);
        EXPECT_EQ(loud.run.exit_status, 1);
        EXPECT_EQ(loud.run.err, c.refusal + c.note);
        EXPECT_EQ(quiet.run.err, c.refusal);
        EXPECT_EQ(loud.report, quiet.report);
    }
}

// The rows of the README table under "Warnings and notes".
std::vector<std::string> readme_messages() {
    return bem_test::readme_table_messages(README_PATH, "Warnings and notes");
}

// Every row of the README's table is a line that one of the cases above
// prints, word for word.
TEST(Diagnosis, ReadmeTableShowsWhatTheProgramsPrint) {
    std::set<std::string> printed;
    const auto add = [&printed](const std::string& err) {
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);) printed.insert(line);
    };
    for (const Case& c : kCases) add(run_on(c.program, c.input, false).run.err);
    for (const Refused& c : kRefusals) add(run_on(c.program, c.input, false).run.err);
    add(run_on("pot_const", dirichlet_circle(1.0 / 0.996064), false).run.err);
    add(run_on("pot_const", dirichlet_polygon(40, 1.0025), false).run.err);
    add(run_on("pot_multi", annulus_of_sampled_fluxes(), false).run.err);
    add(run_on("pot_multi", bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/pot_multi/two_pipes.dat"), false)
            .run.err);
    add(run_on("pot_linear", bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/pot_linear/exterior_dipole.dat"),
               false)
            .run.err);
    const std::vector<std::string> rows = readme_messages();
    EXPECT_GE(rows.size(), 20u);
    for (const std::string& row : rows) EXPECT_EQ(printed.count(row), 1u) << row;
}

}  // namespace
