// An input of more lines than a line number can count (a stream of line
// ends, 2^31 of them) is refused naming the limit, never with a line
// number that has wrapped round to a negative one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/program_runner.hpp"

namespace {

// 2 GiB through the reader takes a few seconds; under the sanitizers a
// minute or so.
constexpr int kLimit = 300;

TEST(LineCounter, StreamOfLineEndsIsRefusedAtTheLastLine) {
    // The reader is the one of every program; pot_const stands for them.
    const std::map<std::string, std::string> programs = {{"pot_const", POT_CONST_PATH}};
    for (const auto& [name, path] : programs) {
        const std::string dir = bem_test::make_work_dir();
        // A title, then 2^31 line ends: the first number would stand on line 2^31 + 2.
        const bem_test::ProgramRun r = bem_test::run_command(
            {"sh", "-c", "{ echo Title; yes '' | head -c 2147483648; } | \"$0\" /dev/stdin out.txt", path}, dir, "",
            kLimit);
        EXPECT_FALSE(r.timed_out) << name;
        EXPECT_EQ(r.exit_status, 1) << name;
        EXPECT_NE(r.err.find(", found more than 2147483647 lines\n"), std::string::npos) << name << ": " << r.err;
        EXPECT_EQ(r.err.find(":-"), std::string::npos) << r.err;
        EXPECT_FALSE(bem_test::file_exists(dir + "/out.txt") &&
                     bem_test::read_file(dir + "/out.txt").find("Results") != std::string::npos);
    }
}

}  // namespace
