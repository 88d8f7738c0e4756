// bem_plot under the suite's standard of safety, run as a user runs it: an
// output never replaces the report (by any name of it), two outputs never
// share a file, an endless file is refused without being held, a number no
// report of the programs can hold is refused naming it, and a failed write
// is an error. Every run has a time limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

const std::string kBemPlot = BEM_PLOT_PATH;
constexpr int kLimit = 60;

const char kSquare[] =
    "Unit square counterclockwise, u = x\n"
    "4 1\n0 0\n1 0\n1 1\n0 1\n"
    "0 0.5\n0 1\n0 0.5\n0 0\n"
    "0.5 0.5\n";

// A real report of pot_const in a fresh folder, as dir/r.out.
std::string report_in(const std::string& dir) {
    const bem_test::InputRun r = bem_test::run_on_input(POT_CONST_PATH, kSquare);
    EXPECT_TRUE(r.has_output);
    bem_test::write_file(dir + "/r.out", r.output);
    return r.output;
}

bem_test::ProgramRun plot(const std::vector<std::string>& args, const std::string& dir) {
    std::vector<std::string> argv = {kBemPlot};
    argv.insert(argv.end(), args.begin(), args.end());
    return bem_test::run_command(argv, dir, "", kLimit);
}

TEST(BemPlotSafety, OutputNamingTheReportIsRefusedBeforeAnythingIsWritten) {
    const std::string dir = bem_test::make_work_dir();
    const std::string report = report_in(dir);
    ASSERT_EQ(symlink("r.out", (dir + "/link.svg").c_str()), 0);
    ASSERT_EQ(link((dir + "/r.out").c_str(), (dir + "/hard.vtp").c_str()), 0);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"r.out", "-o", "./r.out"}, "the picture \"./r.out\" is the report \"r.out\""},
        {{"r.out", "--vtk", "r.out"}, "the VTK file \"r.out\" is the report \"r.out\""},
        {{"r.out", "-o", dir + "/link.svg"}, "the picture \"" + dir + "/link.svg\" is the report \"r.out\""},
        {{dir + "/r.out", "--vtk", "hard.vtp"}, "the VTK file \"hard.vtp\" is the report"},
        {{"r.out", "-o", "both", "--vtk", "./both"}, "the picture \"both\" and the VTK file \"./both\" are one file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const bem_test::ProgramRun r = plot(c.args, dir);
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_EQ(r.err.rfind("bem_plot: " + c.message, 0), 0u) << r.err;
        EXPECT_EQ(bem_test::read_file(dir + "/r.out"), report);
        EXPECT_FALSE(bem_test::file_exists(dir + "/both"));
    }
    // A report named .svg: its default picture would be the report itself.
    bem_test::write_file(dir + "/report.svg", report);
    const bem_test::ProgramRun r = plot({"report.svg"}, dir);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err,
              "bem_plot: the picture \"report.svg\" is the report \"report.svg\"; give another name for the output\n");
    EXPECT_EQ(bem_test::read_file(dir + "/report.svg"), report);
}

TEST(BemPlotSafety, NumbersNoReportCanHoldAreRefusedNamingThem) {
    const std::string dir = bem_test::make_work_dir();
    const std::string report = report_in(dir);
    // The interior value, a node value, a coordinate: each beyond single
    // precision (about 3.4e38), or not a number at all.
    struct Case {
        std::string from, to;
        std::string shown;
        const char* reason;
    };
    const Case cases[] = {
        {"0.4994", "1.7e308", "1.7e308", "beyond the single-precision range"},
        {"0.4994", "-1.7e308", "-1.7e308", "beyond the single-precision range"},
        {"1.1748", "1.797e308", "1.797e308", "beyond the single-precision range"},
        {"1.1748", "nan", "nan", "not a number"},
        {"0.0002\n", "1e999\n", "1e999", "beyond the single-precision range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = report;
        const size_t at = text.rfind(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        bem_test::write_file(dir + "/big.out", text);
        const bem_test::ProgramRun r = plot({"big.out", "-o", "big.svg"}, dir);
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_NE(r.err.find("the number \"" + c.shown + "\" is " + c.reason), std::string::npos) << r.err;
        EXPECT_FALSE(bem_test::file_exists(dir + "/big.svg"));
    }
    // A condition code is an integer of 16 bits: 1e30 (in range as a
    // number) is no code.
    std::string coded = report;
    const std::string code_row = " 2   0     1.0000 \n";
    ASSERT_NE(coded.find(code_row), std::string::npos);
    coded.replace(coded.find(code_row), code_row.size(), " 2   1e30     1.0000 \n");
    bem_test::write_file(dir + "/code.out", coded);
    const bem_test::ProgramRun code = plot({"code.out", "-o", "code.svg"}, dir);
    EXPECT_EQ(code.exit_status, 1);
    EXPECT_EQ(code.err,
              "bem_plot: code.out: boundary condition 2 of the echo has the code 1e+30, which is no integer code\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/code.svg"));
    // Just inside the range: a picture with finite coordinates throughout.
    std::string text = report;
    text.replace(text.rfind("0.4994"), 6, "3.4e38");
    text.replace(text.rfind("1.1748"), 6, "-3.4e38");
    bem_test::write_file(dir + "/edge.out", text);
    const bem_test::ProgramRun r = plot({"edge.out", "-o", "edge.svg"}, dir);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    const std::string svg = bem_test::read_file(dir + "/edge.svg");
    for (const char* word : {"nan", "inf"}) EXPECT_EQ(svg.find(word), std::string::npos) << word;
}

TEST(BemPlotSafety, EndlessFileIsRefusedUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves terabytes of address space: no ulimit -v. The
    // refusal does not depend on the limit, only on what is read.
    const std::string limit = "";
#else
    const std::string limit = "ulimit -v 1000000; ";
#endif
    const bem_test::ProgramRun r =
        bem_test::run_command({"sh", "-c", limit + "exec \"$0\" /dev/zero -o /dev/null", kBemPlot}, "", "", kLimit);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "bem_plot: /dev/zero: longer than 67108864 bytes, which no report is\n");
    const bem_test::ProgramRun folder = plot({"/"}, "");
    EXPECT_EQ(folder.exit_status, 1);
    EXPECT_EQ(folder.err, "bem_plot: cannot read /: Is a directory\n");
}

TEST(BemPlotSafety, FailedWriteIsAnError) {
    const std::string dir = bem_test::make_work_dir();
    report_in(dir);
    for (const char* option : {"-o", "--vtk"}) {
        const bem_test::ProgramRun r = plot({"r.out", option, "/dev/full"}, dir);
        EXPECT_EQ(r.exit_status, 1) << option;
        EXPECT_EQ(r.err, "bem_plot: cannot write the file \"/dev/full\": No space left on device\n") << option;
    }
    // A file appears whole or not at all: nothing is left beside the place.
    const bem_test::ProgramRun ok = plot({"r.out", "-o", "r.svg"}, dir);
    EXPECT_EQ(ok.exit_status, 0) << ok.err;
    const bem_test::ProgramRun listing = bem_test::run_command({"ls", dir}, "", "", kLimit);
    EXPECT_EQ(listing.out, "r.out\nr.svg\n");
}

}  // namespace
