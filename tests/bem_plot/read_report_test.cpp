// read_report on the conformance sample reports: what it takes from the echo and
// from the report, and what it refuses. Expected values are read off the
// sample input files by hand.
#include "bem_plot/read_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_runner.hpp"

namespace {

using bem_plot::Program;

// Gives "" both when there is no conformance folder and when the file is not in it. FAIL() returns
// without a value, so it cannot stand in a function returning a string; the callers turn "" into a
// failure.
std::string sample(const std::string& name) {
    const std::string dir = bem_test::conformance_dir();
    if (dir.empty() || !bem_test::file_exists(dir + "/" + name)) return "";
    return bem_test::read_file(dir + "/" + name);
}

// NOLINTBEGIN(bugprone-macro-parentheses): var names the declared string.
#define SAMPLE_OR_FAIL(var, name)         \
    const std::string var = sample(name); \
    if (var.empty()) FAIL() << "the sample " << (name) << " is missing from tests/conformance"
// NOLINTEND(bugprone-macro-parentheses)

TEST(ReadReport, TwoBoundariesOfPotMulti) {
    SAMPLE_OR_FAIL(text, "pot_multi_hole.out");
    const bem_plot::ReadOutcome o = bem_plot::read_report(text);
    // ASSERT, not EXPECT: after a refusal the report is not worth reading, and the indexing below
    // would run past its vectors.
    ASSERT_TRUE(o.ok) << o.error;
    const bem_plot::Report& r = o.report;
    EXPECT_EQ(r.program, Program::pot_multi);
    EXPECT_EQ(r.title, "Square with a square hole: u = x outside, q = n_x on the hole");
    ASSERT_EQ(r.points.size(), 24u);
    // Each entry is the number, counted from 1, of a boundary's last point: 16 for the square,
    // then 24, so the hole has 24 - 16 = 8 elements.
    EXPECT_EQ(r.boundary_last, (std::vector<int>{16, 24}));
    // The outer square closes at point 1, the hole at its own first point 17.
    EXPECT_EQ(r.elements[15].second, 0);
    // Element ends are indices from 0 into points, one less than the printed numbers: point 17 is
    // index 16.
    EXPECT_EQ(r.elements[23].second, 16);
    EXPECT_EQ(r.elements[16].first, 16);
    EXPECT_EQ(r.elements[16].second, 17);
    // Elements 16 and 17 lie on either side of the change of boundary, so a shift by one in the
    // numbering shows here.
    EXPECT_EQ(r.elements[15].boundary, 0);
    EXPECT_EQ(r.elements[16].boundary, 1);
    EXPECT_DOUBLE_EQ(r.points[16].x, 1.5);
    // One condition per element here, unlike the two per element of pot_linear and elastic2d.
    ASSERT_EQ(r.conditions.size(), 24u);
    EXPECT_EQ(r.conditions[0].code, 0);
    EXPECT_DOUBLE_EQ(r.conditions[0].value, 0.5);
    EXPECT_EQ(r.conditions[20].code, 1);
    EXPECT_DOUBLE_EQ(r.conditions[20].value, -1.0);
    ASSERT_EQ(r.nodes.size(), 24u);
    EXPECT_DOUBLE_EQ(r.nodes[4].at.x, 4.0);
    EXPECT_DOUBLE_EQ(r.nodes[4].at.y, 0.5);
    // The figure as printed, not the exact solution: u = x has q = 1 on this side. Reading the
    // same decimal gives the same double, so no tolerance is needed.
    EXPECT_DOUBLE_EQ(r.nodes[4].q, 1.0869);
    EXPECT_DOUBLE_EQ(r.nodes[16].u, 1.4551);
    ASSERT_EQ(r.interior.size(), 4u);
    EXPECT_DOUBLE_EQ(r.interior[3].at.x, 3.5);
    EXPECT_DOUBLE_EQ(r.interior[3].u, 3.4971);
    EXPECT_DOUBLE_EQ(r.interior[3].qy, -0.0244);
}

TEST(ReadReport, ElementEndsOfPotLinear) {
    SAMPLE_OR_FAIL(text, "pot_linear_u_x.out");
    const bem_plot::ReadOutcome o = bem_plot::read_report(text);
    ASSERT_TRUE(o.ok) << o.error;
    const bem_plot::Report& r = o.report;
    EXPECT_EQ(r.program, Program::pot_linear);
    // Two conditions per element, first end then second: 16 elements give 32, and element e has
    // indices 2(e - 1) and 2(e - 1) + 1, so element 5 has 8 and 9.
    ASSERT_EQ(r.conditions.size(), 32u);
    // Element 5: code 0 value 2 at its first end, code 1 value 1 at its second.
    EXPECT_EQ(r.conditions[8].code, 0);
    EXPECT_DOUBLE_EQ(r.conditions[8].value, 2.0);
    EXPECT_EQ(r.conditions[9].code, 1);
    EXPECT_DOUBLE_EQ(r.conditions[9].value, 1.0);
    EXPECT_EQ(r.elements[15].second, 0);
    // Node 1: prenodal -1 (from element 16), postnodal 0.
    EXPECT_DOUBLE_EQ(r.nodes[0].q, -1.0);
    EXPECT_DOUBLE_EQ(r.nodes[0].q_post, 0.0);
    // Node 5 begins element 5, so its postnodal flux is that element's, 1 for u = x where the
    // normal points along x.
    EXPECT_DOUBLE_EQ(r.nodes[4].q_post, 1.0);
    ASSERT_EQ(r.interior.size(), 3u);
    EXPECT_DOUBLE_EQ(r.interior[2].qy, -0.0001);
}

TEST(ReadReport, MaterialConditionsAndStressesOfElastic2d) {
    SAMPLE_OR_FAIL(text, "elastic2d_tension_mixed.out");
    const bem_plot::ReadOutcome o = bem_plot::read_report(text);
    ASSERT_TRUE(o.ok) << o.error;
    const bem_plot::Report& r = o.report;
    EXPECT_EQ(r.program, Program::elastic2d);
    EXPECT_DOUBLE_EQ(r.shear_modulus, 1.0);
    EXPECT_DOUBLE_EQ(r.poisson_ratio, 0.25);
    EXPECT_EQ(r.boundary_last, (std::vector<int>{48}));
    // Again two per element, but here x then y at one node: 48 elements give 96, and node 13 has
    // indices 2 * 12 = 24 and 25.
    ASSERT_EQ(r.conditions.size(), 96u);
    // Node 13: traction 100 in x (code 1), traction 0 in y (code 1).
    EXPECT_EQ(r.conditions[24].code, 1);
    EXPECT_DOUBLE_EQ(r.conditions[24].value, 100.0);
    EXPECT_EQ(r.conditions[25].code, 1);
    // Node 37: displacement in x (code 0), traction in y.
    EXPECT_EQ(r.conditions[72].code, 0);
    EXPECT_EQ(r.conditions[73].code, 1);
    EXPECT_DOUBLE_EQ(r.nodes[12].ux, 37.5295);
    EXPECT_DOUBLE_EQ(r.nodes[12].tx, 100.0);
    // One entry per point holds both displacements and stresses. The three stresses differ, so
    // columns taken in the wrong order would show.
    ASSERT_EQ(r.interior.size(), 3u);
    EXPECT_DOUBLE_EQ(r.interior[0].ux, 18.8082);
    EXPECT_DOUBLE_EQ(r.interior[0].uy, -6.4172);
    EXPECT_DOUBLE_EQ(r.interior[0].sx, 100.0647);
    EXPECT_DOUBLE_EQ(r.interior[0].txy, 0.0075);
    EXPECT_DOUBLE_EQ(r.interior[0].sy, -0.3303);
}

// The title is the user's: empty, or long and cut, it is never a heading.
TEST(ReadReport, TitlesOfAnyLength) {
    struct Case {
        const char* file;
        // The length read back, not the one in the file's name: the title of 103 comes back as 99,
        // while 99 is kept whole.
        size_t title_length;
    };
    for (const Case& c :
         {Case{"pot_const_title0.out", 0}, Case{"pot_const_title99.out", 99}, Case{"pot_const_title103.out", 99}}) {
        const std::string text = sample(c.file);
        if (text.empty()) FAIL() << "the sample " << c.file << " is missing from tests/conformance";
        const bem_plot::ReadOutcome o = bem_plot::read_report(text);
        ASSERT_TRUE(o.ok) << c.file << ": " << o.error;
        EXPECT_EQ(o.report.program, Program::pot_const) << c.file;
        EXPECT_EQ(o.report.title.size(), c.title_length) << c.file;
        EXPECT_EQ(o.report.points.size(), 3u) << c.file;
        // A report without interior points is complete: the table is empty and the reading still
        // succeeds.
        EXPECT_TRUE(o.report.interior.empty()) << c.file;
    }
}

TEST(ReadReport, RefusesWhatIsNotACompleteReport) {
    SAMPLE_OR_FAIL(text, "pot_const_u_x.out");
    const std::string input = sample("pot_const_u_x.inp");
    const size_t results = text.find("Solution:");
    const size_t interior = text.find("Interior Points (Xi,Yi)");
    // Were the heading not found, substr(0, npos) would be the whole report, and "echo only" would
    // test a complete one.
    ASSERT_NE(results, std::string::npos);
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each cut spoils one part of a good report. The 200 and 60 characters go past the headings,
    // so a table has begun but is not finished; "points missing" takes out the echo from point 9
    // up to the boundary heading.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"the input file", input, "no echo of the extreme points"},
        {"echo only", text.substr(0, results), "without its results"},
        {"node table cut", text.substr(0, results + 200), "boundary nodes"},
        {"interior table cut", text.substr(0, interior + 60), "interior points"},
        {"points missing", text.substr(0, text.find(" 9 ")) + text.substr(text.find(" \n \nBoundary")),
         "extreme points"},
    };
    for (const Case& c : cases) {
        const bem_plot::ReadOutcome o = bem_plot::read_report(c.text);
        EXPECT_FALSE(o.ok) << c.name;
        // The reason is checked as well, since a text refused on other grounds would pass the line
        // above. A fragment is enough, which leaves the rest of the message free to change.
        EXPECT_NE(o.error.find(c.reason), std::string::npos) << c.name << ": " << o.error;
    }
}

}  // namespace
