// bem_field's files under the suite's standard of safety, run as a user
// runs it: no output replaces an input or another output, a request beyond
// the memory is refused before anything is computed, a points file is read
// as a stream and its binary bytes shown escaped, points and spans beyond
// the range of doubles are refused, and a failed write is an error. Every
// run has a time limit; the memory rows have a memory limit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

const std::string kTool = BEM_FIELD_PATH;
// Seconds given to a run, so that a tool which hangs fails its test instead of blocking the suite.
constexpr int kLimit = 60;

// The unit square with u = x, counterclockwise (the interior) or
// clockwise (the region outside it).
const char kSquare[] =
    "Unit square, u = x\n"
    "4 1\n0 0\n1 0\n1 1\n0 1\n"
    "0 0.5\n0 1\n0 0.5\n0 0\n"
    "0.5 0.5\n";
// The same corners in the opposite order, which turns the region inside out; the boundary values
// are reordered to follow their sides. The range test needs this problem because far points lie in
// its region.
const char kOutside[] =
    "Outside the unit square, u = x\n"
    "4 1\n0 0\n0 1\n1 1\n1 0\n"
    "0 0\n0 0.5\n0 1\n0 0.5\n"
    "2 0.5\n";

// Runs the tool in dir with the given arguments and returns its exit status and output. With a
// non-empty shell prefix the run goes through sh: the tool's path becomes $0 and the arguments
// "$@", so none of them is split or expanded again. The exec replaces the shell, so the tool
// inherits the limit and its own exit status is the one seen.
bem_test::ProgramRun field(const std::string& dir, const std::vector<std::string>& args,
                           const std::string& shell = "") {
    if (shell.empty()) {
        std::vector<std::string> argv = {kTool};
        argv.insert(argv.end(), args.begin(), args.end());
        return bem_test::run_command(argv, dir, "", kLimit);
    }
    // Through sh, with `shell` (a ulimit) before the command.
    std::vector<std::string> argv = {"sh", "-c", shell + " exec \"$0\" \"$@\"", kTool};
    argv.insert(argv.end(), args.begin(), args.end());
    return bem_test::run_command(argv, dir, "", kLimit);
}

// A fresh directory for each test, with both problems and a points file. The copy named p.svg lets
// a test aim the map at an input while still passing the check of the map's extension.
std::string work_with_square() {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", kSquare);
    bem_test::write_file(dir + "/out.dat", kOutside);
    bem_test::write_file(dir + "/p.svg", kSquare);  // an input file named like a map
    bem_test::write_file(dir + "/pts.txt", "0.5 0.5\n0.25 0.75\n");
    return dir;
}

// One file can be reached by many names, so comparing the names as text would not do. The cases
// use the same name, a leading "./", an absolute path, a symbolic link and a hard link. The last
// two cases give one name to two outputs that do not exist yet, where there is no file on disk to
// compare.
TEST(BemFieldFiles, OutputNamingAnInputIsRefusedBeforeAnythingIsWritten) {
    const std::string dir = work_with_square();
    ASSERT_EQ(symlink("in.dat", (dir + "/link.csv").c_str()), 0);
    // A hard link has no target to resolve: its path differs from pts.txt, and the shared file
    // shows only in the identity the file system gives both.
    ASSERT_EQ(link((dir + "/pts.txt").c_str(), (dir + "/hard.vti").c_str()), 0);
    // The message is the start of the expected error after "bem_field: "; where it stops short,
    // the rest is left open.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"pot_const", "in.dat", "--grid", "3", "3", "--csv", "in.dat"},
         "the CSV file \"in.dat\" is the input file \"in.dat\""},
        {{"pot_const", "p.svg", "--grid", "3", "3", "-o", "./p.svg"},
         "the map \"./p.svg\" is the input file \"p.svg\""},
        {{"pot_const", "in.dat", "--grid", "3", "3", "--vtk", dir + "/in.dat"},
         "the VTK file \"" + dir + "/in.dat\" is"},
        {{"pot_const", "in.dat", "--grid", "3", "3", "--csv", "link.csv"},
         "the CSV file \"link.csv\" is the input file"},
        {{"pot_const", "in.dat", "--points", "pts.txt", "--csv", "hard.vti"},
         "the CSV file \"hard.vti\" is the points file \"pts.txt\""},
        {{"pot_const", "in.dat", "--grid", "3", "3", "--csv", "a.svg", "-o", "a.svg"},
         "the CSV file \"a.svg\" and the map \"a.svg\" are one file"},
        {{"pot_const", "in.dat", "--grid", "3", "3", "-o", "b.svg", "--vtk", "./b.svg"},
         "the map \"b.svg\" and the VTK file \"./b.svg\" are one file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const bem_test::ProgramRun r = field(dir, c.args);
        EXPECT_EQ(r.exit_status, 1);
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(r.err.rfind("bem_field: " + c.message, 0), 0u) << r.err;
        // The inputs are read back after every case, since a refusal that came after opening the
        // output would already have emptied the file.
        EXPECT_EQ(bem_test::read_file(dir + "/in.dat"), kSquare);
        EXPECT_EQ(bem_test::read_file(dir + "/p.svg"), kSquare);
        EXPECT_EQ(bem_test::read_file(dir + "/pts.txt"), "0.5 0.5\n0.25 0.75\n");
        EXPECT_FALSE(bem_test::file_exists(dir + "/a.svg") || bem_test::file_exists(dir + "/b.svg"));
    }
}

// A wrong extension is a usage error with status 64, unlike the status 1 for clashing files. The
// name in.dat is both a wrong extension and the input itself; the extension is what gets reported.
// The last run shows that upper case .SVG is accepted.
TEST(BemFieldFiles, MapNamedOtherThanSvgIsRefusedNamingTheExtension) {
    const std::string dir = work_with_square();
    for (const char* name : {"map.png", "map", "in.dat"}) {
        const bem_test::ProgramRun r = field(dir, {"pot_const", "in.dat", "--grid", "3", "3", "-o", name});
        EXPECT_EQ(r.exit_status, 64) << name;
        EXPECT_EQ(r.err, std::string("bem_field: -o: the map is written as SVG; give a name ending in .svg, found \"") +
                             name + "\"; try 'bem_field --help'\n");
        EXPECT_EQ(bem_test::read_file(dir + "/in.dat"), kSquare);
    }
    EXPECT_FALSE(bem_test::file_exists(dir + "/map.png") || bem_test::file_exists(dir + "/map"));
    EXPECT_EQ(field(dir, {"pot_const", "in.dat", "--grid", "3", "3", "-o", "MAP.SVG"}).exit_status, 0);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer reserves terabytes of address space, so no ulimit -v can
// be set under it; the rows with a limit run in the other builds.
constexpr bool kCanLimitMemory = false;
#else
constexpr bool kCanLimitMemory = true;
#endif

// Two kinds of refusal are covered. Where the number of points is known from the arguments, the
// need is estimated up front and the message gives both amounts. Where points arrive as a stream,
// the count is not known in advance and running out of memory must still end in a plain error.
TEST(BemFieldMemory, GridAndLineBeyondTheMemoryAreRefusedBeforeComputing) {
    const std::string dir = work_with_square();
    // ulimit -v counts in units of 1024 bytes, so this is 2.048e9 bytes, the 2.048 GB that the
    // message may at most claim as usable.
    const std::string two_gb = "ulimit -v 2000000;";
    const std::vector<std::vector<std::string>> requests = {
        {"pot_const", "in.dat", "--grid", "10000", "10000", "--csv", "grid.csv"},
        {"pot_const", "in.dat", "--line", "0", "0", "1", "1", "100000000", "--csv", "line.csv"},
        {"pot_const", "in.dat", "--grid", "10000", "10000", "-o", "grid.svg"},
    };
    // An ordinary condition, not #if, so the limited rows are compiled in every build even where
    // they do not run.
    if (kCanLimitMemory) {
        for (const auto& args : requests) {
            SCOPED_TRACE(args[2]);
            const bem_test::ProgramRun r = field(dir, args, two_gb);
            EXPECT_FALSE(r.timed_out);
            EXPECT_EQ(r.exit_status, 1);
            // 10^8 points of x, y, the class and three values: at least 4.1 GB.
            EXPECT_EQ(r.err.rfind("bem_field: the 100000000 points need about ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(" GB of memory, and this run may use "), std::string::npos) << r.err;
            // Reads the figures out of the message itself, so the amounts shown to the user are
            // tested and not just the wording.
            const double needed = std::stod(r.err.substr(r.err.find("about ") + 6));
            const double may_use = std::stod(r.err.substr(r.err.find("may use ") + 8));
            EXPECT_GE(needed, 4.1);
            EXPECT_LE(may_use, 2.048);
        }
        // A points file of more points than the limit holds (5e7 points, 800 MB
        // of coordinates, under 0.5 GB): a refusal, not a signal.
        const bem_test::ProgramRun many = bem_test::run_command(
            {"sh", "-c",
             "yes '0.5 0.5' | head -n 50000000 | { ulimit -v 500000; exec \"$0\" pot_const in.dat --points /dev/stdin "
             "--csv many.csv; }",
             kTool},
            dir, "", kLimit);
        EXPECT_FALSE(many.timed_out);
        EXPECT_EQ(many.exit_status, 1);
        EXPECT_EQ(many.err, "bem_field: out of memory: the points asked for need more than this run may use\n");
        EXPECT_FALSE(bem_test::file_exists(dir + "/many.csv"));
        // More threads than the limit has room for: the ones that start do the work.
        std::string points;
        // Nearly five points for each of the 4096 threads asked for, so the request is not
        // pointless for want of work.
        for (int k = 0; k < 20000; ++k) points += "0.5 0.5\n";
        bem_test::write_file(dir + "/many.txt", points);
        // A thread's stack takes address space, which ulimit -v counts: with stacks of 8 MB, 4096
        // threads would want about 32 GB against the 2 GB allowed. Failing to start some of them
        // must not fail the run.
        const bem_test::ProgramRun threads = field(
            dir, {"pot_const", "in.dat", "--points", "many.txt", "--csv", "threads.csv", "--threads", "4096"}, two_gb);
        EXPECT_EQ(threads.exit_status, 0) << threads.err;
        if (threads.exit_status == 0) {
            const std::string csv = bem_test::read_file(dir + "/threads.csv");
            // One header line and 20000 rows: no point may be lost when fewer threads than
            // requested share the work.
            EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 20001);
        }
        // The same limit leaves room for an ordinary grid.
        const bem_test::ProgramRun small = field(
            dir, {"pot_const", "in.dat", "--grid", "100", "100", "--csv", "small.csv", "-o", "small.svg"}, two_gb);
        EXPECT_EQ(small.exit_status, 0) << small.err;
    }
    // Beyond any machine of this size (24 GB): an elastic grid of 10^8
    // points with its map and ImageData, about 46 GB; refused without a limit.
    bem_test::write_file(dir + "/plate.dat",
                         "Plate\n4 1 1\n4 0 0 0 0\n100 0.3\n0 0\n1 0\n1 1\n0 1\n"
                         "0 0 1 0\n1 10 1 0\n1 0 1 0\n0 0 1 0\n0.5 0.5\n");
    // Outside the condition above, so builds that cannot set a limit still test a refusal.
    const bem_test::ProgramRun huge = field(
        dir, {"elastic2d", "plate.dat", "--grid", "10000", "10000", "-o", "e.svg", "--vtk", "e.vti", "--csv", "e.csv"});
    EXPECT_FALSE(huge.timed_out);
    EXPECT_EQ(huge.exit_status, 1);
    EXPECT_EQ(huge.err.rfind("bem_field: the 100000000 points need about ", 0), 0u) << huge.err;
    // Includes the outputs of the limited requests, since a refusal before computing must not
    // leave an empty file behind.
    for (const char* file : {"grid.csv", "line.csv", "grid.svg", "e.svg", "e.vti", "e.csv"}) {
        EXPECT_FALSE(bem_test::file_exists(dir + "/" + file)) << file;
    }
}

// The errors must give the right line number and show the offending bytes in printable form, so
// that an escape sequence in a file reaches the terminal as text and is not acted on.
TEST(BemFieldPointsFile, BinaryAndEndlessFilesAreRefusedWithTheLineShownEscaped) {
    const std::string dir = work_with_square();
    struct Case {
        std::string text;
        std::string message;
    };
    // The lengths 15 and 25 are given because a string built from a plain literal would end at its
    // first NUL. Both count the final newline. The 5000 digits pass the limit of 4096 bytes, and
    // the message quotes the first 40 of them.
    const Case cases[] = {
        {std::string("0 0\n\0\0 0.5 0.5\n", 15),
         "pts.bin:2: expected a point \"x y\", found a NUL byte: \"\\x00\\x00 0.5 0.5\""},
        {std::string("0.1 0.1\n0.2 0.2\n0.3\0 0.3\n", 25),
         "pts.bin:3: expected a point \"x y\", found a NUL byte: \"0.3\\x00 0.3\""},
        {"0 0\n\x1b[2J\xff\xfe 1\n", "pts.bin:2: expected a point \"x y\", found \"\\x1b[2J\\xff\\xfe 1\""},
        {"0 0\n" + std::string(5000, '7') + "\n",
         "pts.bin:2: a line longer than 4096 bytes, which no point is: \"" + std::string(40, '7') + "...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        bem_test::write_file(dir + "/pts.bin", c.text);
        const bem_test::ProgramRun r = field(dir, {"pot_const", "in.dat", "--points", "pts.bin", "--csv", "o.csv"});
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_EQ(r.err, "bem_field: " + c.message + "\n");
        EXPECT_FALSE(bem_test::file_exists(dir + "/o.csv"));
    }
    // /dev/zero is one endless line of NUL bytes: refused at its first bytes,
    // under a memory limit where one can be set.
    const bem_test::ProgramRun zero = field(dir, {"pot_const", "in.dat", "--points", "/dev/zero", "--csv", "o.csv"},
                                            kCanLimitMemory ? "ulimit -v 1000000;" : ":;");
    EXPECT_FALSE(zero.timed_out);
    EXPECT_EQ(zero.exit_status, 1);
    EXPECT_EQ(zero.err.rfind("bem_field: /dev/zero:1: expected a point \"x y\", found a NUL byte: \"\\x00\\x00", 0), 0u)
        << zero.err;
    // A folder is no points file.
    const bem_test::ProgramRun folder = field(dir, {"pot_const", "in.dat", "--points", dir, "--csv", "o.csv"});
    EXPECT_EQ(folder.exit_status, 1);
    EXPECT_EQ(folder.err, "bem_field: " + dir + ": cannot read the file: Is a directory\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/o.csv"));
}

// Separates two refusals: a span whose length overflows a double is a fault in the arguments, with
// status 64, while a point too far from the boundary depends on the problem's size and gives
// status 1.
TEST(BemFieldRange, FarPointsAndOverflowingSpansAreRefused) {
    const std::string dir = work_with_square();
    // Far, but within range, on the exterior problem: finite values, inside.
    bem_test::write_file(dir + "/far.txt", "1e6 1e6\n");
    const bem_test::ProgramRun near = field(dir, {"pot_const", "out.dat", "--points", "far.txt", "--csv", "-", "-q"});
    // ASSERT, because the lines below take the output apart and mean nothing if the run failed.
    ASSERT_EQ(near.exit_status, 0) << near.err;
    // Skips the header line. The row then starts with x, y and the class, where 1 marks a point
    // inside the region.
    const std::string row = near.out.substr(near.out.find('\n') + 1);
    EXPECT_EQ(row.rfind("1000000,1000000,1,", 0), 0u) << row;
    EXPECT_EQ(row.find("nan"), std::string::npos) << row;
    EXPECT_EQ(row.find("inf"), std::string::npos) << row;

    // The first point is acceptable and the second is not; the whole request is refused, naming
    // point 2, and no partial file appears.
    bem_test::write_file(dir + "/huge.txt", "0.5 2\n1e300 1e300\n");
    const bem_test::ProgramRun huge =
        field(dir, {"pot_const", "out.dat", "--points", "huge.txt", "--csv", "h.csv", "-q"});
    EXPECT_EQ(huge.exit_status, 1);
    EXPECT_EQ(huge.err,
              "bem_field: huge.txt: point 2, (1e+300, 1e+300), is farther from the boundary than 1e+15 times its size "
              "(1); the field is computed within that range\n");
    EXPECT_FALSE(bem_test::file_exists(dir + "/h.csv"));

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // The largest double is about 1.8e308. From -1e308 to 1e308 is 2e308, which overflows although
    // both ends are valid numbers; the second and third cases repeat this in y and for --box. The
    // last span, 2e300, is finite and passes that check, but its first point lies far beyond 1e15
    // times the boundary's size.
    const Case cases[] = {
        {{"--line", "-1e308", "0", "1e308", "0", "3"},
         64,
         "bem_field: --line: the span from -1e+308 to 1e+308 is longer than the largest number; try 'bem_field "
         "--help'\n"},
        {{"--line", "0", "-1.7e308", "0", "1.7e308", "3"},
         64,
         "bem_field: --line: the span from -1.7e+308 to 1.7e+308 is longer than the largest number; try 'bem_field "
         "--help'\n"},
        {{"--grid", "3", "3", "--box", "-1e308", "0", "1e308", "1"},
         64,
         "bem_field: --box: the span from -1e+308 to 1e+308 is longer than the largest number; try 'bem_field "
         "--help'\n"},
        {{"--line", "-1e300", "0", "1e300", "0", "3"},
         1,
         "bem_field: --line: point 1, (-1e+300, 0), is farther from the boundary than 1e+15 times its size (1); the "
         "field is computed within that range\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"pot_const", "out.dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--csv", "s.csv", "-q"});
        const bem_test::ProgramRun r = field(dir, args);
        EXPECT_EQ(r.exit_status, c.status) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(bem_test::file_exists(dir + "/s.csv"));
    }
}

// On Linux every write to /dev/full fails with "No space left on device". A few rows can fit in an
// output buffer, so the failure may show only when the buffer is flushed or the file closed; these
// small requests check that the error is noticed there too.
TEST(BemFieldFiles, FailedWritesAreErrors) {
    const std::string dir = work_with_square();
    struct Case {
        std::vector<std::string> args;
        std::string shell;
        std::string message;
    };
    // The map's name must end in .svg, so /dev/full cannot be given to -o directly.
    ASSERT_EQ(symlink("/dev/full", (dir + "/full.svg").c_str()), 0);  // a map written through a link
    const std::string full_stdout = "bem_field: cannot write to standard output: No space left on device\n";
    const Case cases[] = {
        {{"pot_const", "in.dat", "--grid", "3", "3", "--csv", "-"}, ": > /dev/full;", full_stdout},
        {{"pot_const", "in.dat", "--totals"}, ": > /dev/full;", full_stdout},
        {{"pot_const", "in.dat", "--grid", "3", "3", "--csv", "/dev/full"},
         "",
         "bem_field: cannot write the file \"/dev/full\": No space left on device\n"},
        {{"pot_const", "in.dat", "--grid", "3", "3", "-o", "full.svg"},
         "",
         "bem_field: cannot write the file \"full.svg\": No space left on device\n"},
        {{"pot_const", "in.dat", "--grid", "3", "3", "--vtk", "/dev/full"},
         "",
         "bem_field: cannot write the file \"/dev/full\": No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Here a non-empty shell field acts as a switch: it adds the redirection of standard
        // output to the command, and its own text is not run. The word "sh" after the script fills
        // $0, which leaves the tool and its arguments in "$@".
        std::vector<std::string> argv = {"sh", "-c", "exec \"$@\"" + std::string(c.shell.empty() ? "" : " > /dev/full"),
                                         "sh", kTool};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const bem_test::ProgramRun r = bem_test::run_command(argv, dir, "", kLimit);
        EXPECT_EQ(r.exit_status, 1);
        // Only the start is compared, so further text after the message is allowed.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
}

}  // namespace
