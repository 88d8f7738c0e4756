// Inputs at the edges of what the programs can take, through the real
// programs: endless streams as a name or as the input file, finite numbers
// whose products leave single precision, a nearly vertical element, a NUL
// byte in the title, and numbers shown as they are written. Every run has
// a time limit, so a hang fails instead of stopping the suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

using namespace std::string_literals;

const std::map<std::string, std::string> kPrograms = {
    {"pot_const", POT_CONST_PATH},
    {"pot_multi", POT_MULTI_PATH},
    {"pot_linear", POT_LINEAR_PATH},
    {"elastic2d", ELASTIC2D_PATH},
};

// A run that works takes a fraction of a second; an endless read would not end.
constexpr int kLimit = 30;

// The heading each report's results start with.
const std::map<std::string, std::string> kResultsHeading = {{"pot_const", "Solution: \n"},
                                                            {"pot_multi", "Results \n"},
                                                            {"pot_linear", "Solution: \n"},
                                                            {"elastic2d", "Results:\n"}};

bool holds_non_finite(const std::string& report) {
    // After the title line, which may hold any word.
    const std::size_t body = report.find('\n');
    if (body == std::string::npos) return false;
    for (const char* word : {"nan", "inf", "NAN", "INF"}) {
        if (report.find(word, body) != std::string::npos) return true;
    }
    return false;
}

// The stream of "head -c 100000000 /dev/zero" as standard input: a name
// without end. Nothing is read from or written to the working directory.
TEST(EndlessInput, NameOnStandardInputIsRefusedAtTheLimit) {
    for (const char* program : {"pot_const", "pot_multi", "pot_linear", "elastic2d"}) {
        const std::string dir = bem_test::make_work_dir();
        const bem_test::ProgramRun r = bem_test::run_command(
            {"sh", "-c", "head -c 100000000 /dev/zero | \"$0\"", kPrograms.at(program)}, dir, "", kLimit);
        EXPECT_FALSE(r.timed_out) << program;
        EXPECT_EQ(r.exit_status, 1) << program;
        EXPECT_EQ(r.err, std::string(program) + ": the name of the input file is longer than 4095 characters\n");
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << program;
        std::filesystem::remove_all(dir);
    }
}

TEST(EndlessInput, NameLimitIs4095Characters) {
    const std::string longest(4095, 'a');
    const std::string too_long(4096, 'b');
    const struct {
        std::string answers;
        std::string message;
    } cases[] = {
        // Taken whole: the system refuses it, not the dialogue.
        {longest + "\nout.txt\n", "pot_const: cannot open the input file \"" + longest + "\": File name too long\n"},
        {too_long + "\nout.txt\n", "pot_const: the name of the input file is longer than 4095 characters\n"},
        {"in.dat\n" + too_long + "\n", "pot_const: the name of the output file is longer than 4095 characters\n"},
    };
    for (const auto& c : cases) {
        const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at("pot_const"), "Square\n", c.answers);
        EXPECT_EQ(r.run.exit_status, 1);
        EXPECT_EQ(r.run.err, c.message);
        EXPECT_FALSE(r.has_output);
    }
}

// /dev/zero as the input file: the title takes 99 NUL bytes, then the first
// count would never end.
TEST(EndlessInput, InputFileWithoutABlankIsRefusedOnItsLine) {
    const std::map<std::string, std::string> counts = {
        {"pot_const", "1 to 100"}, {"pot_multi", "1 to 100"}, {"pot_linear", "3 to 80"}, {"elastic2d", "1 to 50"}};
    for (const auto& [program, path] : kPrograms) {
        const std::string dir = bem_test::make_work_dir();
        const bem_test::ProgramRun r = bem_test::run_command({path}, dir, "/dev/zero\nout.txt\n", kLimit);
        EXPECT_FALSE(r.timed_out) << program;
        EXPECT_EQ(r.exit_status, 1) << program;
        EXPECT_EQ(r.err, program + ": /dev/zero:1: expected the number of boundary elements, an integer from " +
                             counts.at(program) + ", found more than 4096 characters without a blank\n");
        std::filesystem::remove_all(dir);
    }
}

// Valid problems: a square of side 2, u = 0 below, u = 1 above, insulated
// sides (pot_*); a plate pulled along x (elastic2d). Each with one interior
// point; the parts are replaced to make the extreme cases.
struct Problem {
    std::string head, points, conditions, interior;
    std::string text() const { return head + points + conditions + interior; }
};

const std::map<std::string, Problem> kProblems = {
    {"pot_const", {"Square\n4 1\n", "0 0\n2 0\n2 2\n0 2\n", "0 0\n1 0\n0 1\n1 0\n", "1 1\n"}},
    {"pot_multi", {"Square\n4 1 1\n4\n", "0 0\n2 0\n2 2\n0 2\n", "0 0\n1 0\n0 1\n1 0\n", "1 1\n"}},
    {"pot_linear", {"Square\n4 1\n", "0 0\n2 0\n2 2\n0 2\n", "0 0 0 0\n1 0 1 0\n0 1 0 1\n1 0 1 0\n", "1 1\n"}},
    {"elastic2d",
     {"Plate\n4 1 1\n4 0 0 0 0\n1 0.3\n", "0 0\n2 0\n2 2\n0 2\n", "0 0 0 0\n1 1 1 0\n1 0 1 0\n0 0 1 0\n", "1 1\n"}},
};

// A point of element 1 (from (0, 0) to (2, 0)) at a Gauss point's abscissa,
// 1e-30 above it: inside, valid, but r^-2 there is 1e60.
const std::string kNearGaussPoint = "1.8611363 1e-30\n";

struct NonFinite {
    const char* program;
    Problem problem;
    std::string message;
};

std::vector<NonFinite> non_finite_cases() {
    std::vector<NonFinite> cases;
    const std::string equations = ": in.dat: the equations leave single precision: ";
    const std::string results = ": in.dat: the results leave single precision: ";
    for (const char* program : {"pot_const", "pot_multi", "pot_linear"}) {
        const std::string name = program;
        Problem far = kProblems.at(program);
        far.points = "0 0\n3.4028235e38 0\n2 2\n0 2\n";
        cases.push_back(
            {program, far, name + equations + "the coefficient of node 1 in the equation of node 1 is not finite"});
        Problem huge = kProblems.at(program);
        huge.conditions =
            name == "pot_linear" ? "0 3e38 0 3e38\n1 0 1 0\n0 3e38 0 3e38\n1 0 1 0\n" : "0 3e38\n1 0\n0 3e38\n1 0\n";
        cases.push_back(
            {program, huge, name + equations + "the right-hand side of the equation of node 1 is not finite"});
        Problem near = kProblems.at(program);
        near.interior = kNearGaussPoint;
        cases.push_back({program, near, name + results + "q_y at interior point 1 is not finite"});
    }
    Problem far = kProblems.at("elastic2d");
    far.points = "0 0\n3.4028235e38 0\n2 2\n0 2\n";
    cases.push_back(
        {"elastic2d", far,
         "elastic2d" + equations + "the x coefficient of node 1 in the x equation of node 1 is not finite"});
    Problem huge = kProblems.at("elastic2d");
    // A finite system whose solution is not: node 1's traction, the first value of the report left unknown.
    huge.conditions = "0 0 0 0\n1 3e38 1 0\n1 0 1 0\n0 -3e38 1 0\n";
    cases.push_back({"elastic2d", huge, "elastic2d" + results + "the x traction at node 1 is not finite"});
    Problem near = kProblems.at("elastic2d");
    near.interior = kNearGaussPoint;
    cases.push_back({"elastic2d", near, "elastic2d" + results + "sigma x at interior point 1 is not finite"});
    return cases;
}

// No report of nan or infinity ends with status 0: the run is refused with
// the first quantity that is not finite, and the output file holds the echo
// of the input and no results.
TEST(NonFiniteArithmetic, IsRefusedAndNoReportClaimsSuccess) {
    for (const NonFinite& c : non_finite_cases()) {
        const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at(c.program), c.problem.text());
        EXPECT_FALSE(r.run.timed_out) << c.message;
        EXPECT_EQ(r.run.exit_status, 1) << c.message;
        // The refusal is the last line, after any warning on the same problem.
        EXPECT_GE(r.run.err.size(), c.message.size() + 1) << r.run.err;
        EXPECT_EQ(r.run.err.substr(r.run.err.size() - std::min(r.run.err.size(), c.message.size() + 1)),
                  c.message + "\n");
        ASSERT_TRUE(r.has_output) << c.message;
        EXPECT_FALSE(holds_non_finite(r.output)) << c.message << "\n" << r.output;
        EXPECT_EQ(r.output.find(kResultsHeading.at(c.program)), std::string::npos) << c.message << "\n" << r.output;
    }
}

// The problems these cases start from are solved, with finite reports.
TEST(NonFiniteArithmetic, TheUnchangedProblemsAreSolved) {
    for (const auto& [program, problem] : kProblems) {
        const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at(program), problem.text());
        EXPECT_EQ(r.run.exit_status, 0) << program << ": " << r.run.err;
        EXPECT_FALSE(holds_non_finite(r.output)) << program;
        EXPECT_NE(r.output.find(kResultsHeading.at(program)), std::string::npos) << program;
    }
}

// One corner of the plate 1e-40 off the axis: element 4 runs from (0, 2) to
// (1e-40, 0), its slope is -2e40, beyond single precision. The element is
// the vertical one to every printed digit, so the report is the plate's.
TEST(NearlyVerticalElement, Elastic2dSolvesItAsTheVerticalOne) {
    Problem tilted = kProblems.at("elastic2d");
    tilted.points = "1e-40 0\n2 0\n2 2\n0 2\n";
    const bem_test::InputRun plate =
        bem_test::run_on_input(kPrograms.at("elastic2d"), kProblems.at("elastic2d").text());
    const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at("elastic2d"), tilted.text());
    EXPECT_EQ(r.run.exit_status, 0) << r.run.err;
    EXPECT_FALSE(holds_non_finite(r.output)) << r.output;
    EXPECT_EQ(r.output, plate.output);
}

// A NUL byte inside the title: the refused number is still named on its line.
TEST(TitleWithANulByte, LinesAreCountedFromTheTitlesLineEnd) {
    const struct {
        const char* program;
        std::string input;
        std::string message;
    } cases[] = {
        {"pot_const", "Sq\0are\n4 0\n0 0\n2 0\n2 1.2.3\n"s,
         "pot_const: in.dat:5: expected the y coordinate of point 3, found \"1.2.3\"\n"},
        {"pot_linear", "\0\n4 0\n0 0\n2 0\n2 x\n"s,
         "pot_linear: in.dat:5: expected the y coordinate of point 3, found \"x\"\n"},
        {"elastic2d", "Pl\0ate\n4 0 1\n4 0 0 0 0\n1 0.6\n"s,
         "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found 0.6\n"},
    };
    for (const auto& c : cases) {
        const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at(c.program), c.input);
        EXPECT_EQ(r.run.exit_status, 1) << c.message;
        EXPECT_EQ(r.run.err, c.message);
    }
}

// The material as written in the file: the float would show 0.5000001 as
// 0.5 and 1e-50 (which underflows to 0) as 0.
TEST(MaterialRefusals, ShowTheNumbersAsWritten) {
    const struct {
        std::string material;
        std::string message;
    } cases[] = {
        {"1 0.5000001",
         "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found "
         "0.5000001\n"},
        {"1e-50 0.3", "elastic2d: in.dat:4: expected the shear modulus, a positive number, found 1e-50\n"},
        {"1 -1.00000001",
         "elastic2d: in.dat:4: expected Poisson's ratio, a number above -1 and at most 0.5, found "
         "-1.00000001\n"},
        // 4 pi (1 - nu) G is the divisor of the singular integrals.
        {"3e38 0.3",
         "elastic2d: in.dat:4: the shear modulus 3e38 is too large: 4 pi (1 - nu) times it is not "
         "finite in single precision\n"},
    };
    for (const auto& c : cases) {
        Problem p = kProblems.at("elastic2d");
        p.head = "Plate\n4 1 1\n4 0 0 0 0\n" + c.material + "\n";
        const bem_test::InputRun r = bem_test::run_on_input(kPrograms.at("elastic2d"), p.text());
        EXPECT_EQ(r.run.exit_status, 1) << c.material;
        EXPECT_EQ(r.run.err, c.message);
    }
}

}  // namespace
