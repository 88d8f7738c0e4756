// bem_prepare run as a user runs it: the command-line convention of the
// suite (--help, --version, exit statuses 0, 1 and 64), the refusal and the
// notes on standard error with the description's name and line, the file on
// standard output or in -o.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/program_runner.hpp"

namespace {

// bem_prepare with `arguments` in `dir`.
bem_test::ProgramRun bem_prepare(const std::string& dir, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BEM_PREPARE_PATH);
    return bem_test::run_command(arguments, dir);
}

// A thin triangle whose long sides get elements added at the short one.
const char* const kTriangle = R"toml(program = "pot_const"
title = "Thin triangle"
[[boundary]]
[[boundary.piece]]
type = "polygon"
corners = [[0, 0], [4, 0], [4, 1]]
elements = 1
u = "x"
)toml";

TEST(CommandLine, StatusesAndMessages) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/tri.toml", kTriangle);
    bem_test::write_file(dir + "/typo.toml", "program = \"pot_const\"\ntilte = \"x\"\n");

    const bem_test::ProgramRun help = bem_prepare(dir, {"--help"});
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.out.rfind("Usage: bem_prepare DESCRIPTION [-o INPUT] [--svg PICTURE]\n", 0), 0u);
    const bem_test::ProgramRun version = bem_prepare(dir, {"-V"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out.rfind("bem_prepare (bem2d) ", 0), 0u);

    struct Usage {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Usage usage[] = {
        {{}, "bem_prepare: no description given; try 'bem_prepare --help'\n"},
        {{"tri.toml", "--vtk", "x"}, "bem_prepare: unknown option \"--vtk\"; try 'bem_prepare --help'\n"},
        {{"tri.toml", "-o"}, "bem_prepare: -o needs the name of the input file to write; try 'bem_prepare --help'\n"},
        {{"tri.toml", "typo.toml"},
         "bem_prepare: one description at a time; \"typo.toml\" is a second; try 'bem_prepare --help'\n"},
    };
    for (const Usage& u : usage) {
        const bem_test::ProgramRun r = bem_prepare(dir, u.arguments);
        EXPECT_EQ(r.exit_status, 64) << u.message;
        EXPECT_EQ(r.err, u.message);
        EXPECT_EQ(r.out, "");
    }

    const bem_test::ProgramRun missing = bem_prepare(dir, {"none.toml"});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.err, "bem_prepare: cannot open the description \"none.toml\": No such file or directory\n");

    const bem_test::ProgramRun typo = bem_prepare(dir, {"typo.toml", "-o", "typo.dat"});
    EXPECT_EQ(typo.exit_status, 1);
    EXPECT_EQ(typo.err.rfind("bem_prepare: typo.toml:2: unknown key \"tilte\" in the description", 0), 0u) << typo.err;
    EXPECT_FALSE(bem_test::file_exists(dir + "/typo.dat"));

    const bem_test::ProgramRun to_stdout = bem_prepare(dir, {"tri.toml"});
    EXPECT_EQ(to_stdout.exit_status, 0);
    EXPECT_EQ(to_stdout.out.rfind("Thin triangle\n", 0), 0u);
    // Sides of 4, 1 and 4.12, one element each: the long ones are split
    // towards the short one, with a note each on the polygon's line.
    EXPECT_EQ(to_stdout.err,
              "bem_prepare: tri.toml:4: note: side 1 of piece 1 of boundary 1 takes 2 elements instead of 1: 1 at "
              "its end, so that elements meeting at a joint stay within a factor 2 in length\n"
              "bem_prepare: tri.toml:4: note: side 3 of piece 1 of boundary 1 takes 3 elements instead of 1: 2 at "
              "its start, so that elements meeting at a joint stay within a factor 2 in length\n");
    const bem_test::ProgramRun to_file = bem_prepare(dir, {"-o", "tri.dat", "tri.toml"});
    EXPECT_EQ(to_file.exit_status, 0);
    EXPECT_EQ(to_file.out, "");
    EXPECT_EQ(bem_test::read_file(dir + "/tri.dat"), to_stdout.out);
}

// --svg: the picture beside the file, one dot per element end and one
// normal per element (the thin triangle has 2 + 1 + 3 elements), the
// conditions in the legend; never over the description or the other output.
TEST(CommandLine, PreviewPicture) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/tri.toml", kTriangle);
    const bem_test::ProgramRun r = bem_prepare(dir, {"tri.toml", "-o", "tri.dat", "--svg", "tri.svg"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    const std::string svg = bem_test::read_file(dir + "/tri.svg");
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    const auto count = [&](const std::string& what, const std::string& in) {
        std::size_t n = 0;
        for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
        return n;
    };
    const auto group = [&](const std::string& name) {
        const std::size_t start = svg.find("<g class=\"" + name + "\"");
        return start == std::string::npos ? std::string() : svg.substr(start, svg.find("</g>", start) - start);
    };
    EXPECT_EQ(count("<circle ", group("element-ends")), 6u);
    EXPECT_EQ(count("<path ", group("normals")), 6u);
    EXPECT_EQ(count("<line ", group("elements")), 6u);
    EXPECT_NE(group("legend").find(">u = x</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Thin triangle</text>"), std::string::npos);

    const bem_test::ProgramRun same = bem_prepare(dir, {"tri.toml", "-o", "x.dat", "--svg", "./x.dat"});
    EXPECT_EQ(same.exit_status, 1);
    EXPECT_EQ(same.err,
              "bem_prepare: the input file \"x.dat\" and the picture \"./x.dat\" are one file; give each "
              "output a name of its own\n");
    const bem_test::ProgramRun over = bem_prepare(dir, {"tri.toml", "--svg", "tri.toml"});
    EXPECT_EQ(over.exit_status, 1);
    EXPECT_EQ(over.err,
              "bem_prepare: the picture \"tri.toml\" is the description \"tri.toml\"; give another name "
              "for the output\n");
    EXPECT_EQ(bem_test::read_file(dir + "/tri.toml"), kTriangle);
    EXPECT_FALSE(bem_test::file_exists(dir + "/x.dat"));
}

}  // namespace
