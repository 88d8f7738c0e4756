// bem_field run as a user runs it: the command-line convention, refusals,
// the singular system, and the outputs on the examples, checked against
// the closed-form fields that the examples were made from.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Starts the bem_field executable as a child process and compares its exit status, console text
// and written files with expected values. The tests go through run_in, which redirects both
// streams to files in a work directory and hands them back as a Command. A test that supplies
// input files or looks at outputs makes the directory first, writes into it and then calls run_in,
// while the others let run make one. CSV text passes through csv_rows as string cells, so a test
// can check the exact spelling or convert to a number. The expected statuses are 0 for success, 64
// for a wrong command line, 1 for refused input and 2 for a singular system.
const std::string kTool = BEM_FIELD_PATH;
// Both paths are used after the child has changed directory, so they have to be absolute; one
// relative to the build directory would no longer resolve.
const std::string kExamples = BEM_EXAMPLES_DIR;

struct Command {
    // The exit code of the tool, or -1 when it did not exit normally, for example when a signal
    // ended it.
    int status;
    std::string out, err;
};

// Runs the tool in `dir` with the arguments, console into strings.
Command run_in(const std::string& dir, const std::vector<std::string>& args) {
    const std::string out = dir + "/stdout.txt", err = dir + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        // Failures in the child leave through _exit, not exit or return: the child is a copy of
        // the test process, and must neither flush the parent's buffered output a second time nor
        // go on running tests. They show up in the parent as status 127, which no test expects.
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(127);
        // execv takes pointers to non-const char but does not modify the strings, so the casts are
        // harmless. The pointers refer to kTool and `args`, which outlive the call, and the list
        // has to end in a null pointer.
        std::vector<char*> argv{const_cast<char*>(kTool.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // WEXITSTATUS means something only after a normal exit, hence the test before it. With -1 for
    // the rest, a crash cannot pass for one of the expected statuses.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, bem_test::read_file(out), bem_test::read_file(err)};
}

// For runs whose files do not matter afterwards: the directory's name is not returned, so only the
// status and the console text can be checked.
Command run(const std::vector<std::string>& args) { return run_in(bem_test::make_work_dir(), args); }

// Row 0 is the header, so data point i is row i + 1. Cells are split at bare commas with no
// quoting; an empty line gives a row without cells, and an empty cell after a final comma is
// dropped.
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream l(line);
        std::string cell;
        while (std::getline(l, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(BemFieldCommandLine, HelpAndVersion) {
    for (const char* h : {"--help", "-h"}) {
        const Command c = run({h});
        EXPECT_EQ(c.status, 0);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test:
        // the rest of the help text may change freely.
        EXPECT_EQ(c.out.rfind("Usage: bem_field PROGRAM INPUT", 0), 0u) << c.out;
        EXPECT_EQ(c.err, "");
    }
    for (const char* v : {"--version", "-V"}) {
        const Command c = run({v});
        EXPECT_EQ(c.status, 0);
        EXPECT_EQ(c.out, "bem_field (bem2d) 0.1\n");
    }
}

// No input file is written for these runs. A missing file gives status 1, so the expected 64 also
// shows that the command line is judged before the input is opened.
TEST(BemFieldCommandLine, WrongCommandLinesGetOneLineAndStatus64) {
    struct Case {
        std::vector<std::string> args;
        // Only the part that varies; the loop adds the program name in front and the hint to
        // --help behind.
        std::string message;
    };
    const std::string f = "in.dat";
    const std::vector<Case> cases = {
        {{}, "no program given"},
        {{"pot_four", f, "--totals"}, "unknown program \"pot_four\" (pot_const, pot_multi, pot_linear or elastic2d)"},
        {{"pot_const"}, "no input file given"},
        {{"pot_const", f, "other.dat"}, "one input file only, found \"other.dat\" after \"in.dat\""},
        {{"pot_const", f, "--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"pot_const", f}, "nothing to do: give points and an output, or --totals"},
        {{"pot_const", f, "--grid", "5", "5"}, "points given but no output: add --csv, -o or --vtk"},
        {{"pot_const", f, "--csv", "a.csv"}, "--csv needs points: --points, --line or --grid"},
        {{"pot_const", f, "--grid", "1", "5", "--csv", "a.csv"},
         "--grid: expected a number of grid points, an integer from 2 to 10000, found \"1\""},
        {{"pot_const", f, "--line", "0", "0", "1"}, "--line needs more values"},
        {{"pot_const", f, "--line", "0", "x", "1", "1", "5", "--csv", "a"},
         "--line: expected a coordinate, found \"x\""},
        {{"pot_const", f, "--line", "0", "0", "1", "1", "2.5", "--csv", "a"},
         "--line: expected the number of points, an integer from 2 to 100000000, found \"2.5\""},
        {{"pot_const", f, "--points", "p.txt", "--grid", "3", "3", "--csv", "a"},
         "give only one of --points, --line and --grid"},
        {{"pot_const", f, "--line", "0", "0", "1", "1", "5", "-o", "m.svg"}, "-o needs --grid"},
        {{"pot_const", f, "--points", "p.txt", "--vtk", "m.vti"}, "--vtk needs --grid"},
        {{"pot_const", f, "--line", "0", "0", "1", "1", "5", "--box", "0", "0", "1", "1", "--csv", "a"},
         "--box needs --grid"},
        {{"pot_const", f, "--grid", "3", "3", "--box", "1", "0", "0", "1", "--csv", "a"},
         "--box: expected XMIN < XMAX and YMIN < YMAX"},
        {{"pot_const", f, "--grid", "3", "3", "-o", "m.svg", "--quantity", "sxx"},
         "unknown quantity \"sxx\" for pot_const"},
        {{"elastic2d", f, "--grid", "3", "3", "-o", "m.svg", "--quantity", "u"},
         "unknown quantity \"u\" for elastic2d"},
        {{"pot_const", f, "--totals", "--threads", "0"}, "--threads: expected an integer from 1 to 4096, found \"0\""},
        {{"pot_const", f, "--csv"}, "--csv needs a value"},
        {{"pot_const", f, "--totals", "-x"}, "unknown option \"-x\""},
    };
    for (const Case& c : cases) {
        const Command r = run(c.args);
        EXPECT_EQ(r.status, 64) << c.message;
        // Equality on the whole stream, not a search, is what holds the tool to a single line with
        // nothing before or after it.
        EXPECT_EQ(r.err, "bem_field: " + c.message + "; try 'bem_field --help'\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(BemFieldRefusals, InputAndPointsFileRefusedWithStatusOne) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", "Bad point\n4 0\n0 0\n1 0\n1 1.2.3\n0 1\n0 0\n0 0\n0 1\n0 1\n");
    Command c = run_in(dir, {"pot_const", "in.dat", "--totals"});
    EXPECT_EQ(c.status, 1);
    // The program's own reading refuses it, in its words.
    EXPECT_EQ(c.err, "bem_field: in.dat:5: expected the y coordinate of point 3, found \"1.2.3\"\n");
    EXPECT_EQ(c.out, "");

    // Finite numbers whose products are not: the program's check of its equations refuses them.
    bem_test::write_file(dir + "/far.dat", "Square\n4 0\n0 0\n3.4028235e38 0\n2 2\n0 2\n0 0\n1 0\n0 1\n1 0\n");
    c = run_in(dir, {"pot_const", "far.dat", "--grid", "5", "5", "--csv", "far.csv"});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err,
              "bem_field: far.dat: the equations leave single precision: the coefficient of node 1 in the equation "
              "of node 1 is not finite\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/far.csv"));

    c = run_in(dir, {"pot_multi", "none.dat", "--totals"});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err, "bem_field: cannot open the input file \"none.dat\": No such file or directory\n");

    bem_test::write_file(dir + "/pts.txt", "# two points\n0.5 0.5\n1 2 3\n");
    c = run_in(dir, {"pot_const", kExamples + "/pot_const/plate.dat", "--points", "pts.txt", "--csv", "out.csv"});
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.err, "bem_field: pts.txt:3: expected a point \"x y\", found \"1 2 3\"\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/out.csv"));
}

TEST(BemFieldRefusals, TheProgramsWarningsAsTheProgramGivesThemAndQuietTurnsThemOff) {
    // A square listed clockwise: pot_const notes that it solves the outside.
    const std::string dir = bem_test::make_work_dir();
    // The shoelace sum over (0,0), (0,1), (1,1), (1,0) is -2, a signed area of -1, which makes the
    // order clockwise.
    bem_test::write_file(dir + "/cw.dat", "Clockwise square\n4 0\n0 0\n0 1\n1 1\n1 0\n0 0\n1 0\n0 1\n1 0\n");
    const bem_test::ProgramRun program = bem_test::run_program(POT_CONST_PATH, dir, "cw.dat\ncw.out\n");
    // Without this check the comparison below would also pass if both programs said nothing.
    ASSERT_NE(program.err.find("note: the boundary runs clockwise"), std::string::npos) << program.err;
    Command c = run_in(dir, {"pot_const", "cw.dat", "--totals"});
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, program.err);
    c = run_in(dir, {"pot_const", "cw.dat", "--totals", "--quiet"});
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.err, "");
}

TEST(BemFieldRefusals, SingularSystemIsRefusedWithStatusTwoAndNoMap) {
    // A square of side 1e-8: every entry of G lies below the pivot threshold.
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/tiny.inp",
                         "Tiny square\n4 0 1\n4 0 0 0 0\n1 0.25\n0 0\n1e-8 0\n1e-8 1e-8\n0 1e-8\n"
                         "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n");
    // All the outputs are asked for at once, so that the loop at the end can show that none of
    // them is created when the solution fails.
    const Command c = run_in(dir, {"elastic2d", "tiny.inp", "--grid", "5", "5", "-o", "map.svg", "--vtk", "map.vti",
                                   "--csv", "map.csv", "--totals"});
    EXPECT_EQ(c.status, 2);
    // The singularity message is expected on standard output, with standard error empty, unlike
    // the refusals above.
    EXPECT_EQ(c.out, "Singularity in Row 1 1\n");
    EXPECT_EQ(c.err, "");
    for (const char* f : {"map.svg", "map.vti", "map.csv"}) EXPECT_FALSE(bem_test::file_exists(dir + "/" + f)) << f;
}

TEST(BemFieldCsv, PotentialAlongALineThroughThePlateAndBeyond) {
    // u = 100 (1 - x/2), grad u = (-50, 0) on the plate [0,2] x [0,1].
    const Command c = run(
        {"pot_const", kExamples + "/pot_const/plate.dat", "--line", "-0.5", "0.3", "2.5", "0.3", "13", "--csv", "-"});
    ASSERT_EQ(c.status, 0) << c.err;
    const auto rows = csv_rows(c.out);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(c.out.substr(0, c.out.find('\n')), "x,y,inside,u,qx,qy");
    for (size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 6u);
        const double x = std::stod(rows[i][0]);
        // The interval is closed: points on the boundary have to be reported as inside.
        const bool in = x >= 0.0 && x <= 2.0;
        EXPECT_EQ(rows[i][2], in ? "1" : "0") << x;
        if (!in) {
            EXPECT_EQ(rows[i][3], "nan");
            EXPECT_EQ(rows[i][5], "nan");
            continue;
        }
        EXPECT_NEAR(std::stod(rows[i][3]), 100.0 * (1.0 - x / 2.0), 0.25) << x;  // the 24 elements' own error
        // The ends x = 0 and x = 2 are on the boundary and get its values:
        // the computed flux there, 2 % off next to the plate's corners.
        const double tolerance = x == 0.0 || x == 2.0 ? 1.5 : 1.0;
        EXPECT_NEAR(std::stod(rows[i][4]), -50.0, tolerance) << x;
        EXPECT_NEAR(std::stod(rows[i][5]), 0.0, tolerance) << x;
    }
}

TEST(BemFieldCsv, ElasticPointsFileWithUniformTension) {
    // sigma_x = 10, u_x = 0.0035 x, u_y = -0.0015 y; von Mises in plane
    // strain with sigma_z = nu sigma_x: 10 sqrt(1 - nu + nu^2).
    const std::string dir = bem_test::make_work_dir();
    // Four points in six lines: the comment line, the blank line and the trailing comment must all
    // be skipped. The last point, (-1, 5), lies outside the plate and must keep its row.
    bem_test::write_file(dir + "/pts.txt", "# x y\n5 5\n\n2.5 7.5   # a comment\n8.75 3.125\n-1 5\n");
    const Command c = run_in(dir, {"elastic2d", kExamples + "/elastic2d/plate_tension.inp", "--points", "pts.txt",
                                   "--csv", "out.csv", "--threads", "3"});
    ASSERT_EQ(c.status, 0) << c.err;
    const auto rows = csv_rows(bem_test::read_file(dir + "/out.csv"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x", "y", "inside", "ux", "uy", "sxx", "sxy", "syy", "von_mises"}));
    // With sigma_z = 0.3 * 10 = 3 this is 10 sqrt(0.79), about 8.89; leaving sigma_z out would
    // give 10, well beyond the tolerance of 0.3.
    const double vm = 10.0 * std::sqrt(1.0 - 0.3 + 0.09);
    for (size_t i = 1; i <= 3; ++i) {
        const double x = std::stod(rows[i][0]), y = std::stod(rows[i][1]);
        EXPECT_EQ(rows[i][2], "1");
        // Within the 32 elements' own error: 3 % of the largest displacement, 3 % of the load.
        EXPECT_NEAR(std::stod(rows[i][3]), 0.0035 * x, 1e-3) << i;
        // At (5, 5), for instance, ux should be 0.0175 and uy -0.0075.
        EXPECT_NEAR(std::stod(rows[i][4]), -0.0015 * y, 1e-3) << i;
        EXPECT_NEAR(std::stod(rows[i][5]), 10.0, 0.3) << i;
        EXPECT_NEAR(std::stod(rows[i][6]), 0.0, 0.3) << i;
        EXPECT_NEAR(std::stod(rows[i][7]), 0.0, 0.3) << i;
        EXPECT_NEAR(std::stod(rows[i][8]), vm, 0.3) << i;
    }
    EXPECT_EQ(rows[4][2], "0");
    EXPECT_EQ(rows[4][8], "nan");
}

TEST(BemFieldTotals, TableOfTheAnnulus) {
    // u = ln r between r = 1 and r = 2: the flux 2 pi leaves through the
    // outer circle and enters through the hole, net 0.
    const Command c = run({"pot_multi", kExamples + "/pot_multi/annulus.dat", "--totals"});
    ASSERT_EQ(c.status, 0) << c.err;
    // Returns the text from the first match of `head` to the end of that line, or an empty string
    // if there is none. The leading blanks in `head` stand for the column padding, so that a digit
    // inside another number is not taken for the row label.
    const auto line_of = [&](const std::string& head) {
        const size_t at = c.out.find(head);
        return at == std::string::npos ? std::string() : c.out.substr(at, c.out.find('\n', at) - at);
    };
    EXPECT_EQ(c.out.substr(0, c.out.find('\n')), "boundary  elements   net flux (int q ds)");
    double flux1 = 0, flux2 = 0, total = 0;
    int n1 = 0, n2 = 0, n = 0;
    // The label is read with %*d, which does not count as a conversion, so a good row gives 2. An
    // empty string from line_of gives EOF, and the test stops here.
    ASSERT_EQ(std::sscanf(line_of("       1").c_str(), "%*d %d %lf", &n1, &flux1), 2) << c.out;
    ASSERT_EQ(std::sscanf(line_of("       2").c_str(), "%*d %d %lf", &n2, &flux2), 2) << c.out;
    ASSERT_EQ(std::sscanf(line_of("   total").c_str(), " total %d %lf", &n, &total), 2) << c.out;
    EXPECT_EQ(n1, 32);
    EXPECT_EQ(n2, 16);
    EXPECT_EQ(n, 48);
    // The flux density on a circle is 1/r and its length 2 pi r, so both circles carry 2 pi, about
    // 6.28. The hole's sign is negative because its outward normal points to the centre.
    EXPECT_NEAR(flux1, 2.0 * M_PI, 0.1);
    EXPECT_NEAR(flux2, -2.0 * M_PI, 0.1);
    // The net flux is held ten times closer than either part.
    EXPECT_NEAR(total, 0.0, 0.01);
}

// Needs xmllint on the PATH: its error output is discarded, so a missing command returns false
// just as malformed XML does. The path is put in single quotes for the shell and must not contain
// one itself.
bool well_formed_xml(const std::string& path) {
    return std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()) == 0;
}

TEST(BemFieldPictures, MapAndImageDataOfTheAnnulusAgreeWithTheCsv) {
    const std::string dir = bem_test::make_work_dir();
    const Command c = run_in(dir, {"pot_multi", kExamples + "/pot_multi/annulus.dat", "--grid", "21", "17", "-o",
                                   "map.svg", "--vtk", "map.vti", "--csv", "map.csv"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(c.out, "");

    const std::string svg = bem_test::read_file(dir + "/map.svg");
    EXPECT_TRUE(well_formed_xml(dir + "/map.svg"));
    // The last entry has its less-than signs escaped; written raw in the title they would make the
    // SVG malformed.
    for (const char* part :
         {"<clipPath id=\"region\">", "class=\"band\"", "class=\"isoline\"", "class=\"isoline-label\"",
          "class=\"colorbar\"", "class=\"boundary\"", "Annulus 1 &lt; r &lt; 2"}) {
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    }

    // The grid over the bounding box [-2,2]^2, x fastest.
    const auto rows = csv_rows(bem_test::read_file(dir + "/map.csv"));
    // Grid point (ix, iy) is row 1 + ix + 21 iy. The steps are 4/20 = 0.2 in x and 4/16 = 0.25 in
    // y, so row 2 has x = -1.8 and row 357 is the corner (2, 2).
    ASSERT_EQ(rows.size(), 21u * 17u + 1u);
    EXPECT_EQ(rows[1][0], "-2");
    EXPECT_EQ(rows[1][1], "-2");
    EXPECT_EQ(rows[2][0], "-1.8");
    EXPECT_EQ(rows[21 * 17][0], "2");
    EXPECT_EQ(rows[21 * 17][1], "2");

    const std::string vti = bem_test::read_file(dir + "/map.vti");
    EXPECT_TRUE(well_formed_xml(dir + "/map.vti"));
    // The extent gives the first and last point index, so 21 by 17 points read as 0 20 0 16.
    EXPECT_NE(vti.find("<ImageData WholeExtent=\"0 20 0 16 0 0\" Origin=\"-2 -2 0\" Spacing=\"0.2 0.25 1\">"),
              std::string::npos);
    for (const char* name : {"u", "qx", "qy", "inside"}) {
        EXPECT_NE(vti.find("<DataArray type=\"Float64\" Name=\"" + std::string(name) + "\""), std::string::npos)
            << name;
    }
    // The potential, one value a line: the CSV's inside, 0 outside.
    {
        const size_t u_at = vti.find("Name=\"u\"");
        ASSERT_NE(u_at, std::string::npos);
        // The values start on the line after the opening tag. They run in the CSV's order, which
        // is why p pairs with row p + 1.
        std::istringstream u(vti.substr(vti.find('\n', u_at) + 1));
        for (size_t p = 0; p < 21u * 17u; ++p) {
            std::string v;
            ASSERT_TRUE(std::getline(u, v));
            // Outside points need their own branch, as the two formats differ there: the CSV has
            // nan where the image data has 0.
            if (rows[p + 1][2] == "0") {
                EXPECT_EQ(v, "0") << p;
            } else {
                EXPECT_NEAR(std::stod(v), std::stod(rows[p + 1][3]), 1e-6) << p;
            }
        }
    }
    // The mask, one value a line, as the CSV has it.
    const size_t at = vti.find("Name=\"inside\"");
    ASSERT_NE(at, std::string::npos);
    std::istringstream mask(vti.substr(vti.find('\n', at) + 1));
    int inside = 0;
    for (size_t p = 0; p < 21u * 17u; ++p) {
        std::string v;
        ASSERT_TRUE(std::getline(mask, v));
        EXPECT_EQ(v, rows[p + 1][2]) << p;
        inside += v == "1" ? 1 : 0;
        // The hole (r < 1) and the corners (r > 2) are outside.
        const double r = std::hypot(std::stod(rows[p + 1][0]), std::stod(rows[p + 1][1]));
        // Radii from 0.9 to 1.05 and from 1.9 to 2.01 are left unjudged, since straight elements
        // only approximate the circles. The grid point (-2, 0), with r = 2, is one of these.
        if (r < 0.9 || r > 2.01) {
            EXPECT_EQ(rows[p + 1][2], "0") << r;
        }
        if (r > 1.05 && r < 1.9) {
            EXPECT_EQ(rows[p + 1][2], "1") << r;
        }
    }
    // A loose lower limit: the area 3 pi divided by a cell of 0.2 by 0.25 suggests about 188
    // points inside.
    EXPECT_GT(inside, 100);
}

}  // namespace
