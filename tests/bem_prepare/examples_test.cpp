// Every description in examples/prepare/ is prepared and its file solved by
// the program it names, to a normal end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/bem_prepare/prepared.hpp"
#include "tests/support/program_runner.hpp"

namespace bem_prepare_test {
namespace {

TEST(Examples, EveryDescriptionIsPreparedAndSolved) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(BEM_EXAMPLES_DIR) / "prepare";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".toml") continue;
        SCOPED_TRACE(entry.path().string());
#ifndef BEM_HAVE_GMSH
        if (bem_test::read_file(entry.path().string()).find("geometry =") != std::string::npos) continue;
#endif
        const Prepared p = prepare(bem_test::read_file(entry.path().string()), folder.string());
        ASSERT_FALSE(p.refusal.refused) << p.refusal.line << ": " << p.refusal.text;
        EXPECT_FALSE(solve(p.problem.program, p.file).empty());
        ++count;
    }
    EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace bem_prepare_test
