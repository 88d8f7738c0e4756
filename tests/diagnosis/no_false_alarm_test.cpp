// No false alarm: well-posed problems run without a warning. Every example,
// every input file of the tests, the conformance samples and every level
// of every verification study, through the real programs: standard error
// is empty, but for the note that an exterior problem gets and for the
// few coarse problems whose interior points lie closer to an element than
// half its length, or whose neighbouring elements differ by more than 3 in
// length, which the diagnosis names as it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_runner.hpp"
#include "verification/catalogue.hpp"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kPrograms = {{"pot_const", POT_CONST_PATH},
                                                      {"pot_multi", POT_MULTI_PATH},
                                                      {"pot_linear", POT_LINEAR_PATH},
                                                      {"elastic2d", ELASTIC2D_PATH}};

const std::string kExteriorNote =
    ": in.dat: note: the boundary runs clockwise: the region outside it is solved "
    "(an exterior problem)\n";

std::string standard_error(const std::string& program, const std::string& input) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    const bem_test::ProgramRun r = bem_test::run_command({kPrograms.at(program), "in.dat", "out.txt"}, dir);
    fs::remove_all(dir);
    return r.err;
}

struct InputFile {
    std::string program;
    fs::path path;
};

// Files of a folder whose program is named by the folder or by the first
// word of the file name.
std::vector<InputFile> inputs_in(const fs::path& folder, const std::string& program) {
    std::vector<InputFile> out;
    if (!fs::is_directory(folder)) return out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".dat" && ext != ".inp") continue;
        std::string p = program;
        if (p.empty()) p = entry.path().stem().string().substr(0, entry.path().stem().string().find('_', 4));
        out.push_back({p, entry.path()});
    }
    std::sort(out.begin(), out.end(), [](const InputFile& a, const InputFile& b) { return a.path < b.path; });
    return out;
}

const std::string kNear =
    "the four-point rule is not accurate there (bem_field evaluates points near the boundary accurately)\n";

// What the files that do have a fault get, each checked by hand: the
// exterior problems a note; the others the distance of an interior point
// from an element shorter than twice that distance, a free rigid motion, or
// digits lost in the elimination.
const std::map<std::string, std::string> kExpected = {
    {"exterior_dipole.dat", "pot_linear" + kExteriorNote},
    // (1.5, 0.25) lies 0.25 above the bottom element from (1, 0) to (2, 0).
    {"rectangle_mixed.dat",
     "pot_const: in.dat: warning: interior point 3 (1.5, 0.25) lies 0.25 from element 2, closer than half its "
     "length 1: " +
         kNear},
    // One node a side: u_y at (1, 0) and u_x at (0, 1) leave the rotation about (1, 1);
    // (0.5, 1.5) lies 0.5 below the top element of length 2.
    {"small_square.inp",
     "elastic2d: in.dat: warning: interior point 2 (0.5, 1.5) lies 0.5 from element 3, closer than half its "
     "length 2: " +
         kNear +
         "elastic2d: in.dat: warning: the prescribed displacements do not stop a rotation about (1, 1): the "
         "displacements are fixed only up to it; prescribe a displacement at a node away from that point, across "
         "the line that joins them\n"},
    // The insulated block listed before its two pipes: the elimination,
    // which exchanges rows only at a tiny pivot, grows the entries 11946-fold
    // and the flux at node 40 keeps 2 digits (25.499 for 25.908); listed
    // pipes first, the same problem keeps them.
    {"two_pipes.dat",
     "pot_multi: in.dat: warning: single precision leaves about 2 correct digits in the solution of the equations "
     "(measured against them solved in double precision): the flux at node 40 is 25.499, where the double-precision "
     "solution has 25.908; the elimination, which exchanges rows only when a pivot is tiny, grew the entries "
     "11946-fold, although the condition estimate of the column-scaled matrix is only 61: list the boundaries in "
     "another order (those where the potential is prescribed first, say) or start one at another point, so that "
     "the elimination meets larger pivots\n"},
};

TEST(NoFalseAlarm, ExamplesTestFilesAndConformanceSamplesRunWithoutAWarning) {
    const fs::path source = BEM_SOURCE_DIR;
    std::vector<InputFile> files;
    for (const auto& [program, path] : kPrograms) {
        for (const InputFile& f : inputs_in(source / "examples" / program, program)) files.push_back(f);
    }
    // The golden problems: the README there names their programs.
    files.push_back({"pot_const", source / "tests/potential_constant/golden/rectangle_mixed.dat"});
    files.push_back({"pot_multi", source / "tests/potential_constant/golden/triangle_one_boundary.dat"});
    for (const InputFile& f : inputs_in(source / "tests/potential_linear/data", "pot_linear")) files.push_back(f);
    for (const InputFile& f : inputs_in(source / "tests/elastostatics/data", "elastic2d")) files.push_back(f);
    const std::string conformance = bem_test::conformance_dir();
    if (!conformance.empty()) {
        for (const InputFile& f : inputs_in(conformance, "")) files.push_back(f);
    }
    EXPECT_GE(files.size(), 20u);
    for (const InputFile& f : files) {
        const std::string err = standard_error(f.program, bem_test::read_file(f.path.string()));
        const auto expected = kExpected.find(f.path.filename().string());
        EXPECT_EQ(err, expected == kExpected.end() ? std::string() : expected->second) << f.program << " " << f.path;
    }
}

// The lines of a text.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The coarse levels of these studies put interior points closer to an
// element than half its length (the annulus at 16 chords: r = 1.25 against
// chords of 0.765 on the hole, 0.924 from the centre; the cylinder at 8:
// r = 1.4 against outer chords of 1.53, 1.85 from the centre) or grade the
// quarter plate by 3.16 from element to element (s = 2); those two kinds,
// and only they, are named there. Every other level is silent.
const std::set<std::pair<std::string, int>> kCoarseLevels = {
    {"multi/annulus/log/mixed", 16},
    {"multi/twoholes/sourcesink/mixed", 3},
    {"linear/lshape/expcos/fully mixed", 1},
    {"linear/lshape/corner/Dirichlet", 1},
    {"elastic/cylinder/lame", 8},
    {"elastic/cylinder/lame", 16},
    {"elastic/hole/kirsch-data", 2},
    {"elastic/hole/remote-tension", 2},
};

TEST(NoFalseAlarm, EveryLevelOfEveryVerificationStudyRunsWithoutAWarning) {
    int runs = 0;
    for (const bem_verify::Study& study : bem_verify::all_studies()) {
        const std::string program = bem_verify::program_name(study.program);
        const bool exterior = study.id.find("exterior") != std::string::npos;
        for (int level : study.levels) {
            SCOPED_TRACE(study.id + " at level " + std::to_string(level));
            std::string err = standard_error(program, bem_verify::input_text(study, level));
            if (exterior) {
                EXPECT_EQ(err.substr(0, program.size() + kExteriorNote.size()), program + kExteriorNote);
                err = err.substr(std::min(err.size(), program.size() + kExteriorNote.size()));
            }
            if (kCoarseLevels.count({study.id, level}) == 0) {
                EXPECT_EQ(err, "");
            } else {
                EXPECT_NE(err, "");
            }
            for (const std::string& line : lines_of(err)) {
                const bool accuracy = line.find("closer than half its length") != std::string::npos ||
                                      line.find("are neighbours whose lengths") != std::string::npos ||
                                      line.find("differ in length by more than a factor") != std::string::npos;
                EXPECT_TRUE(accuracy) << line;
            }
            ++runs;
        }
    }
    EXPECT_GE(runs, 60);
}

}  // namespace
