// A gmsh file is read, never run: bem_prepare run as a user runs it on a
// .geo or .msh that tries to run a command, write a file, read outside the
// description's folder, end the reader as a success, loop for ever or
// break gmsh's mesh reader. Each ends in a refusal naming the file, within
// the time limit, with no input file written, no file left anywhere in the
// folders around it, and nothing made in HOME.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/program_runner.hpp"

namespace {

#ifdef BEM_HAVE_GMSH

namespace fs = std::filesystem;

// The unit square, its bottom named "bottom", the other sides "rest".
const char* const kSquare = R"geo(
Point(1) = {0, 0, 0, 0.5};
Point(2) = {1, 0, 0, 0.5};
Point(3) = {1, 1, 0, 0.5};
Point(4) = {0, 1, 0, 0.5};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Physical Curve("bottom") = {1};
Physical Curve("rest") = {2, 3, 4};
)geo";

// The same square as a mesh file, format 2.2, up to its element block.
const char* const kSquareMeshHead =
    "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n"
    "$PhysicalNames\n2\n1 1 \"bottom\"\n1 2 \"rest\"\n$EndPhysicalNames\n"
    "$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n$EndNodes\n";

// Format 4.1, whose element block headers carry their own counts.
const char* const kSquareMesh4Head =
    "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"
    "$PhysicalNames\n2\n1 1 \"bottom\"\n1 2 \"rest\"\n$EndPhysicalNames\n"
    "$Entities\n4 2 0 0\n1 0 0 0 0\n2 1 0 0 0\n3 1 1 0 0\n4 0 1 0 0\n"
    "1 0 0 0 1 0 0 1 1 2 1 -2\n2 1 0 0 1 1 0 1 2 2 2 -3\n$EndEntities\n"
    "$Nodes\n1 4 1 4\n0 1 0 4\n1\n2\n3\n4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n$EndNodes\n";

std::set<std::string> files_below(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().string());
    return names;
}

struct Outcome {
    bem_test::ProgramRun run;
    double seconds = 0;
    std::set<std::string> before, after;
    bool home_made = false;
};

// bem_prepare on case/desc.toml naming case/NAME with `text`, a time limit
// of 5 s for gmsh (a loaded machine takes seconds to start it); x.geo lies
// beside case/, outside the description's folder. A link in case/ to a file
// outside it: link.geo to ../x.geo.
Outcome prepare_from(const std::string& name, const std::string& text, bool with_link = false) {
    const std::string dir = bem_test::make_work_dir();
    fs::create_directory(dir + "/case");
    bem_test::write_file(dir + "/x.geo", "Point(9) = {5, 5, 0};\n");
    if (with_link) fs::create_symlink("../x.geo", dir + "/case/link.geo");
    if (!text.empty()) bem_test::write_file(dir + "/case/" + name, text);
    bem_test::write_file(dir + "/case/desc.toml", "program = \"pot_const\"\ngeometry = \"" + name +
                                                      "\"\n[curve.bottom]\nu = 0\n[curve.rest]\nq = 0\n");
    Outcome o;
    o.before = files_below(dir);
    const auto start = std::chrono::steady_clock::now();
    o.run = bem_test::run_command({"/usr/bin/env", "HOME=" + dir + "/home", "BEM_PREPARE_GMSH_SECONDS=5",
                                   BEM_PREPARE_PATH, "case/desc.toml", "-o", "case/out.dat"},
                                  dir, "", 30);
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.after = files_below(dir);
    o.home_made = fs::exists(dir + "/home");
    fs::remove_all(dir);
    return o;
}

TEST(GmshConfinement, AFileThatActsIsRefused) {
    const std::string outside = "reaches outside the description's folder";
    struct Case {
        const char* kind;
        std::string statement;  // put before the square
        std::string reason;     // after "gmsh could not read shape.geo: "
    };
    const Case cases[] = {
        // glibc's system() forks with signals blocked: the filter's trap ends it.
        {"a shell command", "System \"touch PWNED\";",
         "the file tried to run a command or to do something else that is not allowed"},
        {"Printf to a file", "Printf(\"x\") > \"f.txt\";",
         "the file tried to write, create or remove a file, which is not allowed"},
        {"Save", "Save \"m.msh\";", "the file tried to write, create or remove a file, which is not allowed"},
        {"Exit", "Exit;", "the reader ended before handing back the curves (a .geo file's Exit statement does this)"},
        {"an absolute Include", "Include \"/etc/passwd\";", "Include \"/etc/passwd\" in shape.geo " + outside},
        {"an Include above the folder", "Include \"../x.geo\";", "Include \"../x.geo\" in shape.geo " + outside},
        {"an Include by expression", "Include StrCat(\"/etc/\", \"passwd\");",
         "Include in shape.geo names its file by an expression; give it as \"name\""},
        {"an endless For loop", "For i In {1:1e15}\nx = i;\nEndFor",
         "it took longer than the limit of 5 s and was stopped"},
        {"a Sleep past the limit", "Sleep 1e6;", "it took longer than the limit of 5 s and was stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Outcome o = prepare_from("shape.geo", c.statement + kSquare);
        EXPECT_EQ(o.run.exit_status, 1);
        EXPECT_EQ(o.run.err, "bem_prepare: case/desc.toml:2: gmsh could not read shape.geo: " + c.reason + "\n");
        EXPECT_EQ(o.after, o.before);  // no input file, no PWNED, no f.txt, no m.msh
        EXPECT_FALSE(o.home_made);
        EXPECT_LT(o.seconds, 10.0);
    }
}

// A link does not lead out of the folder: neither an included one nor the
// geometry file itself.
TEST(GmshConfinement, ALinkOutOfTheFolderIsRefused) {
    const Outcome included = prepare_from("shape.geo", std::string("Include \"link.geo\";\n") + kSquare, true);
    EXPECT_EQ(included.run.exit_status, 1);
    EXPECT_EQ(included.run.err,
              "bem_prepare: case/desc.toml:2: gmsh could not read shape.geo: Include \"link.geo\" "
              "in shape.geo reaches outside the description's folder\n");
    const Outcome named = prepare_from("link.geo", "", true);
    EXPECT_EQ(named.run.exit_status, 1);
    EXPECT_EQ(named.run.err,
              "bem_prepare: case/desc.toml:2: gmsh could not read link.geo: it lies outside the "
              "description's folder (a link?)\n");
    EXPECT_EQ(named.after, named.before);
}

// Without the reader (the main package alone), one line says what to install.
TEST(GmshConfinement, WithoutTheReaderOneLineNamesThePackage) {
    const std::string dir = bem_test::make_work_dir();
    fs::create_directories(dir + "/alone/bin");
    fs::copy_file(BEM_PREPARE_PATH, dir + "/alone/bin/bem_prepare");
    fs::permissions(dir + "/alone/bin/bem_prepare", fs::perms::owner_all);
    bem_test::write_file(dir + "/shape.geo", kSquare);
    bem_test::write_file(
        dir + "/desc.toml",
        "program = \"pot_const\"\ngeometry = \"shape.geo\"\n[curve.bottom]\nu = 0\n[curve.rest]\nq = 0\n");
    const bem_test::ProgramRun r = bem_test::run_command({dir + "/alone/bin/bem_prepare", "desc.toml"}, dir);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err,
              "bem_prepare: desc.toml:2: reading shape.geo needs gmsh's reader, which is not installed: "
              "install the package bem2d-gmsh\n");
    EXPECT_EQ(r.out, "");
    fs::remove_all(dir);
}

// Started by its name through PATH, as an installed bem_prepare is, it still
// finds the reader of its own prefix (argv[0] is then only "bem_prepare").
TEST(GmshConfinement, ARunByNameFindsTheReader) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/shape.geo", kSquare);
    bem_test::write_file(
        dir + "/desc.toml",
        "program = \"pot_const\"\ngeometry = \"shape.geo\"\n[curve.bottom]\nu = 0\n[curve.rest]\nq = 0\n");
    const std::string bin = fs::path(BEM_PREPARE_PATH).parent_path().string();
    const bem_test::ProgramRun r =
        bem_test::run_command({"/usr/bin/env", "PATH=" + bin, "bem_prepare", "desc.toml"}, dir);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_NE(r.out.find("\n8 0\n"), std::string::npos) << r.out;  // 2 elements a side at lc = 0.5
    fs::remove_all(dir);
}

// A harmless Printf to the terminal changes nothing: the same input file
// as without it, and the reader's console is not bem_prepare's.
TEST(GmshConfinement, APrintfToTheTerminalDoesNothing) {
    const Outcome plain = prepare_from("shape.geo", kSquare);
    const Outcome printed = prepare_from("shape.geo", std::string("Printf(\"hello\");\n") + kSquare);
    ASSERT_EQ(plain.run.exit_status, 0) << plain.run.err;
    EXPECT_EQ(printed.run.exit_status, 0) << printed.run.err;
    EXPECT_EQ(printed.run.err, "");
    EXPECT_EQ(printed.run.out, "");
    EXPECT_EQ(printed.after.size(), printed.before.size() + 1);  // case/out.dat alone
    EXPECT_FALSE(printed.home_made);
}

// Element counts gmsh would allocate before reading a single element: the
// total of format 2 (caught before gmsh sees it), and a block of format 4
// past a modest total (gmsh's reader fails inside its own process).
TEST(GmshConfinement, AMeshClaimingBillionsOfElementsIsRefused) {
    const std::string v2 = std::string(kSquareMeshHead) +
                           "$Elements\n4000000000\n1 1 2 1 1 1 2\n2 1 2 2 2 2 3\n3 1 2 2 3 3 4\n4 1 2 2 4 4 1\n"
                           "$EndElements\n";
    const Outcome total = prepare_from("big.msh", v2);
    EXPECT_EQ(total.run.exit_status, 1);
    EXPECT_EQ(total.run.err,
              "bem_prepare: case/desc.toml:2: gmsh could not read big.msh: its Elements section "
              "claims 4000000000 entries, more than a file of " +
                  std::to_string(v2.size()) + " bytes can hold\n");
    EXPECT_EQ(total.after, total.before);

    const std::string v4 = std::string(kSquareMesh4Head) +
                           "$Elements\n2 2 1 2\n1 1 1 4000000000\n1 1 2\n"
                           "1 2 1 1\n2 2 3\n$EndElements\n";
    const Outcome block = prepare_from("big.msh", v4);
    EXPECT_EQ(block.run.exit_status, 1);
    EXPECT_EQ(block.run.err.rfind("bem_prepare: case/desc.toml:2: gmsh could not read big.msh: ", 0), 0u)
        << block.run.err;
    EXPECT_EQ(block.after, block.before);
    EXPECT_LT(block.seconds, 10.0);
}

// bem_prepare itself does not load libgmsh: the dynamic loader lists what
// it maps for --version.
TEST(GmshConfinement, ARunWithoutAGmshFileNeverLoadsLibgmsh) {
    const bem_test::ProgramRun r =
        bem_test::run_command({"/usr/bin/env", "LD_DEBUG=libs", BEM_PREPARE_PATH, "--version"}, "");
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_NE(r.err.find("libc.so"), std::string::npos) << r.err;  // the listing is there
    EXPECT_EQ(r.err.find("libgmsh"), std::string::npos);
}

#endif

}  // namespace
