// bem_prepare run as a user runs it on inputs that once crashed it, hung,
// lost a write or wrote a file its program then refused: each run ends,
// within a time limit (and a memory limit where the input asks for much),
// in the file or in a refusal with its message and nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// A run of bem_prepare on d.toml in a fresh directory through sh, so that a
// memory limit (ulimit -v, in KiB) and a redirection can be given.
struct ShellRun {
    bem_test::ProgramRun run;
    // Kept after the run so that the caller can look in it for d.dat and read d.toml back.
    std::string dir;
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer reserves terabytes of address space, so no ulimit -v can be
// set under it: there the rows run without their memory limit.
constexpr bool kCanLimitMemory = false;
#else
// When false, prepare_in_shell leaves out the ulimit but keeps the time limit, so those rows still
// have to end in their refusal.
constexpr bool kCanLimitMemory = true;
#endif

// Writes the description as d.toml, puts one sh command line together and runs it in the same
// directory, so relative names such as d.toml appear in messages just as the rows give them. The
// arguments go to the shell unquoted: "d.toml > /dev/full" is a redirection here, and a name with
// a space would need its own quotes. A memory_kib of 0 means no limit.
ShellRun prepare_in_shell(const std::string& description, const std::string& arguments, int memory_kib = 0,
                          int seconds = 20) {
    ShellRun r;
    r.dir = bem_test::make_work_dir();
    bem_test::write_file(r.dir + "/d.toml", description);
    // The limit is set in the shell and passes on to the program that the shell becomes. 500000
    // KiB is about 488 MiB of address space.
    std::string command = memory_kib > 0 && kCanLimitMemory ? "ulimit -v " + std::to_string(memory_kib) + "; " : "";
    // exec replaces the shell by bem_prepare, so the exit status seen is the program's own. The
    // single quotes keep a path with spaces in one piece.
    command += std::string("exec '") + BEM_PREPARE_PATH + "' " + arguments;
    r.run = bem_test::run_command({"sh", "-c", command}, r.dir, "", seconds);
    return r;
}

std::string circle(const std::string& radius, const std::string& count, const std::string& condition) {
    return "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = " + radius +
           "\nelements = " + count + "\n" + condition + "\n";
}

struct Case {
    const char* kind;
    // Written to d.toml even when empty; an empty one marks a row whose input is something else,
    // and its d.toml is not compared afterwards.
    std::string description;
    // Shell text that follows the program's path, redirections included.
    std::string arguments;
    // In KiB for ulimit -v; 0 sets no limit.
    int memory_kib;
    std::string message;  // the whole of standard error
};

// Each row of the table is one run judged by the same checks: in time, status 1, exactly the
// expected message, an empty standard output, no d.dat and an unchanged description. A new kind of
// bad input needs only a new row.
TEST(Soundness, EveryBadInputEndsInARefusalWithNothingWritten) {
    const std::string pot = "program = \"pot_const\"\n";
    const std::string square =
        "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
        "corners = [[0, 0], [2, 0], [2, 2], [0, 2]]\nelements = 2\nu = \"x\"\n";
    // One x and 12000 times "+x" make 1 + 2 * 12000 = 24001 characters, above the parser's limit
    // of 20000. The expected message keeps the first 58 and the last 57 of them.
    const std::string long_sum = [] {
        std::string s = "x";
        for (int k = 0; k < 12000; ++k) s += "+x";
        return s;
    }();
    // Several rows fix which check speaks first when more than one could. The triangle asks for 3
    // * 33334 = 100002 elements, over both the total of 100000 and pot_const's 100, and the
    // capacity is what must be named. In the row of 1/x the three elements are 2/3 long, with
    // mid-points at -2/3, 0 and 2/3, so only the middle one divides by zero.
    const Case cases[] = {
        {"coordinates beyond single precision",
         pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\ncorners = [[0, 0], [1e39, 0], [1e39, 1e39]]\n"
               "elements = 1\nu = 0\n",
         "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:3: side 2 of piece 1 of boundary 1 reaches (1e+39, 0), beyond the range of single "
         "precision (3.4e+38) in which pot_const computes\n"},
        {"a polygon of 1e300",
         pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\n"
               "corners = [[0, 0], [1e300, 0], [1e300, 1e300], [0, 1e300]]\nelements = 1\nu = 0\n",
         "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:3: side 2 of piece 1 of boundary 1 reaches (1e+300, 0), beyond the range of single "
         "precision (3.4e+38) in which pot_const computes\n"},
        {"a value of 1e300", pot + circle("1", "8", "u = 1e300"), "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:3: pot_const would refuse the prepared file at its line 11 (piece 1 of boundary 1): "
         "expected the prescribed value of node 1, a finite number, found \"1e+300\"\n"},
        {"a shear modulus of 1e-50",
         "program = \"elastic2d\"\n[material]\nshear_modulus = 1e-50\npoisson = 0.3\n" +
             circle("1", "8", "tx = 0\nty = 0"),
         "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:2: elastic2d would refuse the prepared file at its line 4: expected the shear "
         "modulus, a positive number, found 1e-50\n"},
        // Three points on a circle of radius 2e-45 are a few steps of the
        // smallest float apart: pot_const's Gauss point of element 1 falls on node 2.
        {"a node on a Gauss point", pot + circle("2e-45", "3", "u = 0"), "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:3: pot_const would refuse the prepared file (piece 1 of boundary 1): node 2 lies on a "
         "Gauss point of element 1\n"},
        {"a count beyond the limit", pot + circle("1", "100001", "u = 0"), "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:7: expected the element count of piece 1 of boundary 1, a whole number from 1 to "
         "100000, found 100001\n"},
        // 2 pi / 1e-9 elements asked for: the count and the limit.
        {"6.3e9 elements from an element length",
         pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 1\n"
               "element_length = 1e-9\nu = 0\n",
         "d.toml -o d.dat", 500000,
         "bem_prepare: d.toml:3: piece 1 of boundary 1 asks for 6.28318531e+09 elements; bem_prepare makes at most "
         "100000 elements in all\n"},
        {"a triangle of 100,000 elements, capacity first",
         pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\ncorners = [[0, 0], [1, 0], [0, 1]]\n"
               "elements = 33334\nu = 0\n",
         "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:3: side 1 of piece 1 of boundary 1 asks for 33334 elements; pot_const takes at most "
         "100 elements\n"},
        {"1,000 corners of 100,000 elements each under 1 GB",
         [&] {
             // Built by a function called on the spot, since the corner list needs a loop.
             std::string s = pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\ncorners = [";
             // std::to_string writes six decimals. Neighbouring corners are about 2 pi / 1000 =
             // 0.0063 apart, so they stay distinct after the rounding and no side shrinks to
             // nothing.
             for (int k = 0; k < 1000; ++k)
                 s += (k ? ", [" : "[") + std::to_string(std::cos(k * 2 * 3.141592653589793 / 1000)) + ", " +
                      std::to_string(std::sin(k * 2 * 3.141592653589793 / 1000)) + "]";
             // 100000 is the largest count a piece may give (the row with 100001 is refused for
             // it), so the key itself passes. All sides together would be 1000 * 100000 = 1e8
             // elements, and the refusal has to come within the memory limit.
             return s + "]\nelements = 100000\nu = 0\n";
         }(),
         "d.toml -o d.dat", 1000000,
         "bem_prepare: d.toml:3: side 1 of piece 1 of boundary 1 asks for 100000 elements; pot_const takes at most "
         "100 elements\n"},
        {"a grid of 1e5 x 1e5 under 500 MB",
         pot + square + "[interior]\ngrid = { from = [0, 0], to = [2, 2], nx = 100000, ny = 100000 }\n",
         "d.toml -o d.dat", 500000,
         "bem_prepare: d.toml:9: the interior grid asks for 1e+10 interior points; bem_prepare places at most "
         "1000000 (before dropping those outside the region)\n"},
        {"neighbour_ratio = 1e300 with grading of 1e300",
         "neighbour_ratio = 1e300\n" + pot +
             "[[boundary]]\n[[boundary.piece]]\ntype = \"polygon\"\ncorners = [[0, 0], [4, 0], [4, 1]]\n"
             "elements = 10\ngrade = \"both\"\nratio = 1e300\nu = 0\n",
         "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:4: side 1 of piece 1 of boundary 1 is graded by a ratio of 1e+300 over 10 elements: "
         "its longest element would be inf times its shortest, beyond the 1e12 that double precision keeps apart; "
         "lower the ratio or the count\n"},
        {"a NUL byte in the title", pot + "title = \"a\\u0000b\"\n" + square, "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:2: the title holds a NUL byte (\\u0000), which no name or text can mean\n"},
        {"a NUL byte in an expression", pot + circle("1", "8", "u = \"x\\u0000+1000\""), "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:8: \"u\" of piece 1 of boundary 1 holds a NUL byte (\\u0000), which no name or text "
         "can mean\n"},
        {"a NUL byte in a geometry name", pot + "geometry = \"a\\u0000b.geo\"\n[curve.a]\nu = 0\n", "d.toml -o d.dat",
         0, "bem_prepare: d.toml:2: the geometry file holds a NUL byte (\\u0000), which no name or text can mean\n"},
        {"a NUL byte in a condition's name", pot + "[conditions.\"a\\u0000b\"]\nu = 0\n" + square, "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:2: the name of a [conditions.NAME] table holds a NUL byte (\\u0000), which no name or "
         "text can mean\n"},
        {"a geometry name of 300 characters",
         pot + "geometry = \"" + std::string(300, 'a') + ".geo\"\n[curve.a]\nu = 0\n", "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:2: the geometry file \"" + std::string(28, 'a') + " ... " + std::string(23, 'a') +
             ".geo\" has a name too long for the file system (255 bytes in a part of the path, 4095 in all)\n"},
        // muparser's own limit is 20000 characters: its reason is shown, the
        // expression shortened in its middle.
        {"a long expression", pot + circle("1", "8", "u = \"" + long_sum + "\""), "d.toml -o d.dat", 0,
         "bem_prepare: d.toml:8: the expression \"" + long_sum.substr(0, 58) + " ... " +
             long_sum.substr(long_sum.size() - 57) + "\" of u does not parse: Expression too long.\n"},
        {"a directory as the description", "", "/ -o d.dat", 0,
         "bem_prepare: cannot read the description \"/\": it is a directory\n"},
        {"-o naming the description", pot + square, "d.toml -o ./d.toml", 0,
         "bem_prepare: the input file \"./d.toml\" is the description \"d.toml\"; give another name for the output\n"},
        {"a full standard output", pot + square, "d.toml > /dev/full", 0,
         "bem_prepare: cannot write the input file to standard output: No space left on device\n"},
        {"1/x on a side from -1 to 1 in 3 elements: the middle mid-point is 0",
         pot + "[[boundary]]\n[[boundary.piece]]\ntype = \"line\"\nfrom = [-1, 0]\nto = [1, 0]\nelements = 3\n"
               "u = \"1/x\"\n[[boundary.piece]]\ntype = \"arc\"\ncentre = [0, 0]\nradius = 1\nstart = 0\nend = 180\n"
               "elements = 6\nu = 0\n",
         "d.toml -o d.dat", 0, "bem_prepare: d.toml:8: the expression \"1/x\" of u is not finite at (0, 0): inf\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The directory is new for each row, so a d.dat found below can only come from this run.
        // The time limit is the default of 20 seconds.
        const ShellRun r = prepare_in_shell(c.description, c.arguments, c.memory_kib);
        EXPECT_FALSE(r.run.timed_out);
        // Status 1 is the program's refusal. A shell that could not start it would give 126 or
        // 127, so that case does not pass as a refusal.
        EXPECT_EQ(r.run.exit_status, 1);
        // Comparing the whole text also catches an extra line, be it a second message or a
        // complaint of the shell.
        EXPECT_EQ(r.run.err, c.message);
        EXPECT_EQ(r.run.out, "");
        EXPECT_FALSE(bem_test::file_exists(r.dir + "/d.dat"));
        // The row that gives "/" as the description has no text of its own to compare.
        if (!c.description.empty()) {
            // Matters most for the row with -o ./d.toml, where the output name is the description
            // itself and the check for d.dat would notice nothing.
            EXPECT_EQ(bem_test::read_file(r.dir + "/d.toml"), c.description);
        }
    }
}

}  // namespace

#ifdef BEM_HAVE_GMSH
namespace {

// The square [0,4]^2, its bottom a curve of its own.
const char* const kSquareGeo = R"geo(Point(1) = {0, 0, 0};
Point(2) = {4, 0, 0};
Point(3) = {4, 4, 0};
Point(4) = {0, 4, 0};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Physical Curve("bottom") = {1};
Physical Curve("rest") = {2, 3, 4};
)geo";

// Elements of 0.05 on the bottom beside elements of 4: a factor of 80 at
// both of its ends, named in a note each; -o naming the geometry file is
// refused and leaves it as it was.
TEST(SoundnessGmsh, NeighbourRatioAndTheGeometryFileKept) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/square.geo", kSquareGeo);
    const std::string description =
        "program = \"pot_const\"\ngeometry = \"square.geo\"\n"
        "[curve.bottom]\nelements = 80\nu = 0\n[curve.rest]\nelements = 1\nq = 0\n";
    bem_test::write_file(dir + "/d.toml", description);
    const bem_test::ProgramRun r = bem_test::run_command({BEM_PREPARE_PATH, "d.toml", "-o", "d.dat"}, dir, "", 60);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // Counts the notes by searching on from one character past each hit. The " (" in the searched
    // text keeps a factor such as 800 from being counted.
    std::size_t notes = 0;
    for (std::size_t at = r.err.find("differ in length by a factor of 80 ("); at != std::string::npos;
         at = r.err.find("differ in length by a factor of 80 (", at + 1))
        ++notes;
    // Only (0, 0) and (4, 0) join a short element to a long one. At the two upper corners both
    // elements are 4 long, so no note belongs there.
    EXPECT_EQ(notes, 2u) << r.err;
    EXPECT_NE(r.err.find("bem_prepare: d.toml:2: note: the elements meeting at (4, 0) on curve \"bottom\" and curve "
                         "\"rest\" differ"),
              std::string::npos)
        << r.err;

    // The same valid description again, so the only thing left to refuse is the output name.
    const bem_test::ProgramRun over =
        bem_test::run_command({BEM_PREPARE_PATH, "d.toml", "-o", "square.geo"}, dir, "", 60);
    EXPECT_EQ(over.exit_status, 1);
    EXPECT_NE(over.err.find("the input file \"square.geo\" is the geometry file"), std::string::npos) << over.err;
    // Checked in addition to the status, since a file opened for writing before the refusal would
    // already be emptied.
    EXPECT_EQ(bem_test::read_file(dir + "/square.geo"), kSquareGeo);
}

}  // namespace
#endif
