// Every bundled example runs to a normal end (exit status 0) with the
// program its folder is named after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Each key serves twice: it names the folder below BEM_EXAMPLES_DIR and labels a failed count of
// inputs.
const std::map<std::string, std::string> kPrograms = {{"pot_const", POT_CONST_PATH},
                                                      {"pot_multi", POT_MULTI_PATH},
                                                      {"pot_linear", POT_LINEAR_PATH},
                                                      {"elastic2d", ELASTIC2D_PATH}};

TEST(Examples, EveryExampleRunsToAnEnd) {
    namespace fs = std::filesystem;
    for (const auto& [folder, program] : kPrograms) {
        std::vector<fs::path> inputs;
        for (const auto& entry : fs::directory_iterator(fs::path(BEM_EXAMPLES_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".dat" || ext == ".inp") inputs.push_back(entry.path());
        }
        // directory_iterator gives no fixed order; sorting makes the runs and their failure
        // messages come in the same order everywhere.
        std::sort(inputs.begin(), inputs.end());
        // Without this an empty folder would pass, since the loop below would run nothing.
        EXPECT_GE(inputs.size(), 2u) << folder;
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            // A work directory is made for each input, and the example is copied there under one
            // fixed name, so the same two-line answer suits them all.
            const std::string dir = bem_test::make_work_dir();
            bem_test::write_file(dir + "/in.dat", bem_test::read_file(input.string()));
            const bem_test::ProgramRun r = bem_test::run_program(program, dir, "in.dat\nout.txt\n");
            EXPECT_EQ(r.exit_status, 0) << r.err;
            // The exit status alone would not show that results were written.
            EXPECT_NE(bem_test::read_file(dir + "/out.txt").find('('), std::string::npos);
        }
    }
}

}  // namespace
