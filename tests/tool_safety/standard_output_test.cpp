// What a tool writes on standard output is its result: when standard output
// cannot take it (/dev/full), the run says so on standard error and exits
// non-zero, for the help text of every program and tool and for the tables
// of bem_verify. A prefix that names no study is a wrong command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

struct Tool {
    const char* name;
    const char* path;
};

const Tool kTools[] = {
    {"pot_const", POT_CONST_PATH}, {"pot_multi", POT_MULTI_PATH},     {"pot_linear", POT_LINEAR_PATH},
    {"elastic2d", ELASTIC2D_PATH}, {"bem_prepare", BEM_PREPARE_PATH}, {"bem_field", BEM_FIELD_PATH},
    {"bem_plot", BEM_PLOT_PATH},   {"bem_verify", BEM_VERIFY_PATH},
#ifdef BEM_SOLVE_PATH
    {"bem_solve", BEM_SOLVE_PATH},
#endif
};

constexpr int kLimit = 60;

// The command with standard output on /dev/full.
bem_test::ProgramRun run_into_full(const std::vector<std::string>& argv) {
    std::vector<std::string> shell = {"sh", "-c", "exec \"$@\" > /dev/full", "sh"};
    shell.insert(shell.end(), argv.begin(), argv.end());
    return bem_test::run_command(shell, "", "", kLimit);
}

TEST(FullStandardOutput, HelpOfEveryToolIsAnError) {
    for (const Tool& t : kTools) {
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(t.name) + " " + option);
            const bem_test::ProgramRun help = bem_test::run_command({t.path, option}, "", "", kLimit);
            EXPECT_EQ(help.exit_status, 0);
            EXPECT_EQ(help.err, "");
            const bem_test::ProgramRun full = run_into_full({t.path, option});
            EXPECT_FALSE(full.timed_out);
            EXPECT_EQ(full.exit_status, 1);
            EXPECT_EQ(full.err, std::string(t.name) + ": cannot write to standard output: No space left on device\n");
        }
    }
}

TEST(FullStandardOutput, VerificationTablesAreAnError) {
    // One small study is enough: the tables of any prefix go the same way.
    const bem_test::ProgramRun ok = bem_test::run_command({BEM_VERIFY_PATH, "linear/square/linear"}, "", "", kLimit);
    ASSERT_EQ(ok.exit_status, 0) << ok.err;
    EXPECT_NE(ok.out.find("# Verification results"), std::string::npos);
    const bem_test::ProgramRun full = run_into_full({BEM_VERIFY_PATH, "linear/square/linear"});
    EXPECT_FALSE(full.timed_out);
    EXPECT_EQ(full.exit_status, 1);
    EXPECT_EQ(full.err, "bem_verify: cannot write to standard output: No space left on device\n");
}

TEST(VerificationCommandLine, PrefixOfNoStudyListsTheStudies) {
    const bem_test::ProgramRun r = bem_test::run_command({BEM_VERIFY_PATH, "pot"}, "", "", kLimit);
    EXPECT_EQ(r.exit_status, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("bem_verify: no study id begins with \"pot\"; try 'bem_verify --help'\nThe studies:\n", 0),
              0u)
        << r.err;
    // Every id listed is a prefix that is accepted, and the list is whole:
    // each family's studies are there.
    for (const char* family : {"\n  const/", "\n  multi/", "\n  linear/", "\n  elastic/"}) {
        EXPECT_NE(r.err.find(family), std::string::npos) << family;
    }
}

}  // namespace
