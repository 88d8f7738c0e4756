#include "cli/messages.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cli/command_line.hpp"
#include "cli/exit_status.hpp"

namespace {

TEST(Messages, EveryKindInItsOwnForm) {
    testing::internal::CaptureStderr();
    cli::print_refusal("prog", "in.dat", cli::refuse(3, "last node %d", 2));
    cli::print_refusal("prog", "in.dat", cli::refuse(0, "element %d has zero length", 4));
    cli::print_warning("prog", "in.dat", "boundary %d runs anticlockwise", 2);
    cli::print_note("prog", "in.dat", "the exterior region is solved");
    cli::print_error("prog", "cannot open \"%s\"", "x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prog: in.dat:3: last node 2\n"
              "prog: in.dat: element 4 has zero length\n"
              "prog: in.dat: warning: boundary 2 runs anticlockwise\n"
              "prog: in.dat: note: the exterior region is solved\n"
              "prog: cannot open \"x\"\n");
}

TEST(Messages, QuietSilencesWarningsAndNotesOnly) {
    cli::set_quiet(true);
    testing::internal::CaptureStderr();
    cli::print_warning("prog", "in.dat", "w");
    cli::print_note("prog", "in.dat", "n");
    cli::print_refusal("prog", "in.dat", cli::refuse(1, "r"));
    const std::string err = testing::internal::GetCapturedStderr();
    cli::set_quiet(false);
    EXPECT_EQ(err, "prog: in.dat:1: r\n");
}

TEST(Messages, RefusalTextIsCutToItsCapacity) {
    const std::string long_text(2 * cli::kRefusalTextSize, 'x');
    const cli::Refusal r = cli::refuse(5, "%s", long_text.c_str());
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(std::string(r.text), long_text.substr(0, cli::kRefusalTextSize - 1));
    EXPECT_FALSE(cli::accepted().refused);
}

TEST(CommandLine, UsageRefusalPointsToHelp) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(cli::usage_error("prog", "unknown option '%s'", "-x"), cli::kExitUsage);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "prog: unknown option '-x'; try 'prog --help'\n");
    EXPECT_TRUE(cli::is_help_option("-h"));
    EXPECT_TRUE(cli::is_help_option("--help"));
    EXPECT_FALSE(cli::is_help_option("--helpx"));
    EXPECT_TRUE(cli::is_version_option("-V"));
    EXPECT_TRUE(cli::is_version_option("--version"));
    EXPECT_FALSE(cli::is_version_option("-v"));
}

}  // namespace
