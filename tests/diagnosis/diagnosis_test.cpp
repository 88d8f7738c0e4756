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
     "warning: the prescribed fluxes add up to 4 over the boundary, not 0: no potential has these fluxes, so the "
     "problem has no solution\n"},
    {"no potential, linear elements", "pot_linear",
     "Flux only\n4 0\n" + kSquare + "1 1 1 1\n1 1 1 1\n1 1 1 1\n1 1 1 1\n",
     "warning: no potential is prescribed anywhere: the solution is fixed only up to a constant, and the "
     "potentials reported are one arbitrary choice; prescribe the potential somewhere\n"
     "warning: the prescribed fluxes add up to 4 over the boundary, not 0: no potential has these fluxes, so the "
     "problem has no solution\n"},
    // Tractions everywhere: nothing holds the body.
    {"three rigid motions free", "elastic2d",
     kElasticHead + "1 0.3\n" + kSquare + "1 0 1 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements leave 3 of the 3 rigid-body motions (two translations and a "
     "rotation) free: the displacements are fixed only up to them; prescribe displacements that stop every rigid "
     "motion\n"
     "warning: the system of equations is ill-conditioned (condition estimate 2.0e+05): single precision leaves "
     "about 1 correct digit in the solution\n"},
    // u_x at (0.5, 0) and at (0.5, 1): directions (1, 0, 0) and (1, 0, -1); y is free.
    {"a translation free", "elastic2d", kElasticHead + "1 0.3\n" + kSquare + "0 0 1 0\n1 0 1 0\n0 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements do not stop a translation along (0, 1): the displacements are fixed "
     "only up to it; prescribe a displacement in that direction\n"
     "warning: the system of equations is ill-conditioned (condition estimate 2.0e+05): single precision leaves "
     "about 1 correct digit in the solution\n"},
    // Both displacements at (0.5, 0) alone: the body may turn about that node.
    {"a rotation free", "elastic2d", kElasticHead + "1 0.3\n" + kSquare + "0 0 0 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n",
     "warning: the prescribed displacements do not stop a rotation about (0.5, 0): the displacements are fixed "
     "only up to it\n"},
    {"pressure not determined", "elastic2d",
     kElasticHead + "1 0.5\n" + kSquare + "0 0 0 0\n0 0.1 0 0\n0 0 0 0\n0 0 0 0\n",
     "warning: Poisson's ratio is 0.5 and no traction is prescribed anywhere: the body is incompressible and "
     "held all round, so a uniform pressure moves nothing and the pressure (the mean stress) is not determined; "
     "the stresses reported are one arbitrary choice\n"},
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
    {"interior point in a hole", "pot_multi", "Hole\n8 1 2\n4\n8\n" + kOuterAcw + kHoleCw + kTwoConditions + "2 2\n",
     "warning: interior point 1 (2, 2) lies in the hole bounded by boundary 2 (nodes 5 to 8): its values solve "
     "nothing\n"},
    // Lengths 0.4, 1.6, 2, 2, 2: ratios 4 (elements 1, 2) and 5 (elements 5, 1).
    {"neighbours of very different lengths", "pot_const",
     "Ratio\n5 0\n0 0\n0.4 0\n2 0\n2 2\n0 2\n0 0\n0 0\n0 0\n0 1\n0 0\n",
     "warning: elements 1 and 2 are neighbours whose lengths (0.4 and 1.6) differ by a factor of 4.00: the "
     "four-point rule is inaccurate next to the shorter one; keep neighbours within a factor of 2\n"
     "warning: elements 5 and 1 are neighbours whose lengths (2 and 0.4) differ by a factor of 5.00: the "
     "four-point rule is inaccurate next to the shorter one; keep neighbours within a factor of 2\n"},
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

TEST(Diagnosis, DegenerateScaleIsNamedWithTheConditionEstimate) {
    // The 32-gon's capacity is 0.996064 r: at r = 1 / 0.996064 it is 1 and G
    // is nearly singular.
    const std::string input = dirichlet_circle(1.0 / 0.996064);
    const Outcome loud = run_on("pot_const", input, false);
    const Outcome quiet = run_on("pot_const", input, true);
    EXPECT_EQ(loud.run.exit_status, quiet.run.exit_status);
    EXPECT_EQ(loud.report, quiet.report);
    EXPECT_EQ(quiet.run.err, "");
    const std::string& e = loud.run.err;
    EXPECT_EQ(e.rfind("pot_const: in.dat: warning: the system of equations is ill-conditioned (condition estimate ", 0),
              0u)
        << e;
    EXPECT_NE(e.find("e+06): single precision leaves no correct digits in the solution; the boundary's logarithmic "
                     "capacity is 1.000, close to 1, where G is singular for a problem with the potential prescribed "
                     "everywhere (the degenerate scale): scale the coordinates (by 2, say; the fluxes then come out "
                     "halved)\n"),
              std::string::npos)
        << e;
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
    add(run_on("pot_linear", bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/pot_linear/exterior_dipole.dat"),
               false)
            .run.err);
    const std::vector<std::string> rows = readme_messages();
    EXPECT_GE(rows.size(), 20u);
    for (const std::string& row : rows) EXPECT_EQ(printed.count(row), 1u) << row;
}

}  // namespace
