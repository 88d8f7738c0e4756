// Every picture the suite writes is well-formed XML, whatever the title of
// the problem holds: bytes that are not UTF-8 (Windows-1252), "--" that
// would end a comment, markup characters and control characters. Checked
// by xmllint, a parser of its own, on bem_plot's SVG and VTP, bem_field's
// SVG and VTI, bem_prepare's preview, and every picture committed to the
// repository.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

constexpr int kLimit = 60;

// xmllint's verdict on a file: "" when well-formed, else its complaint.
std::string xml_errors(const std::string& file) {
    const bem_test::ProgramRun r = bem_test::run_command({"xmllint", "--noout", file}, "", "", kLimit);
    if (r.exit_status == 0) return "";
    return "exit " + std::to_string(r.exit_status) + ": " + r.err;
}

// The square with u = x under a title that no XML writer may copy as it is.
const std::string kHostileTitle = "Caf\xe9 \x80 -- <b>&amp; ]]> \x01\x1b \xff-";
const std::string kSquare = kHostileTitle +
                            "\n4 1\n0 0\n1 0\n1 1\n0 1\n"
                            "0 0.5\n0 1\n0 0.5\n0 0\n"
                            "0.5 0.5\n";

TEST(WellFormedPictures, HostileTitleInEveryWriter) {
    ASSERT_EQ(bem_test::run_command({"xmllint", "--version"}, "", "", kLimit).exit_status, 0)
        << "xmllint is needed (tools/setup.sh tests installs libxml2-utils)";
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", kSquare);
    const bem_test::ProgramRun solved = bem_test::run_command({POT_CONST_PATH, "in.dat", "r.out"}, dir, "", kLimit);
    ASSERT_EQ(solved.exit_status, 0) << solved.err;
    ASSERT_EQ(bem_test::read_file(dir + "/r.out").rfind("Caf\xe9 \x80 --", 0), 0u);  // the title as given
    const bem_test::ProgramRun plot =
        bem_test::run_command({BEM_PLOT_PATH, "r.out", "-o", "plot.svg", "--vtk", "plot.vtp"}, dir, "", kLimit);
    ASSERT_EQ(plot.exit_status, 0) << plot.err;
    const bem_test::ProgramRun field = bem_test::run_command(
        {BEM_FIELD_PATH, "pot_const", "in.dat", "--grid", "6", "5", "-o", "map.svg", "--vtk", "map.vti", "-q"}, dir, "",
        kLimit);
    ASSERT_EQ(field.exit_status, 0) << field.err;
    for (const char* file : {"plot.svg", "plot.vtp", "map.svg", "map.vti"}) {
        EXPECT_EQ(xml_errors(dir + "/" + file), "") << file;
    }
    // The title is still there, as UTF-8: é (0xe9) and the euro sign (0x80);
    // the ImageData names no title.
    for (const char* file : {"plot.svg", "plot.vtp", "map.svg"}) {
        EXPECT_NE(bem_test::read_file(dir + "/" + file).find("Caf\xc3\xa9 \xe2\x82\xac"), std::string::npos) << file;
    }
}

TEST(WellFormedPictures, PreviewOfADescriptionWithAHostileTitle) {
    // TOML strings are UTF-8 already; the title still holds comment
    // markers, markup and a control character (written as an escape).
    std::string text = bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/prepare/plate_hole.toml");
    const std::size_t at = text.find("\ntitle = ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, "title = \"Plate -- <b>&amp; ]]> \\u0001 caf\u00e9 -\"");
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/d.toml", text);
    const bem_test::ProgramRun r =
        bem_test::run_command({BEM_PREPARE_PATH, "d.toml", "-o", "d.inp", "--svg", "d.svg"}, dir, "", kLimit);
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(xml_errors(dir + "/d.svg"), "");
    EXPECT_NE(bem_test::read_file(dir + "/d.svg").find("Plate -- &lt;b&gt;"), std::string::npos);
}

TEST(WellFormedPictures, EveryCommittedPicture) {
    const bem_test::ProgramRun listed =
        bem_test::run_command({"git", "-C", BEM_SOURCE_DIR, "ls-files", "*.svg", "*.vtp", "*.vti"}, "", "", kLimit);
    ASSERT_EQ(listed.exit_status, 0) << listed.err;
    std::istringstream in(listed.out);
    std::string file;
    int checked = 0;
    while (std::getline(in, file)) {
        EXPECT_EQ(xml_errors(std::string(BEM_SOURCE_DIR) + "/" + file), "") << file;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
