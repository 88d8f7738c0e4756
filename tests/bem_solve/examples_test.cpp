// bem_solve's examples are descriptions beyond the programs' capacities:
// prepared with the limits lifted they keep their boundaries, elements and
// interior points (solving them is left to the examples' README: seconds
// each on all cores).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bem_solve/read_description.hpp"
#include "tests/support/program_runner.hpp"

namespace {

TEST(BemSolveExamples, DescriptionsBeyondTheCapacities) {
    struct Case {
        const char* file;
        problem_files::Program program;
        size_t boundaries, elements, interior;
    };
    const Case cases[] = {
        {"plate_30_holes.toml", problem_files::Program::elastic2d, 31, 1640, 7},
        {"tube_bank_50.toml", problem_files::Program::pot_multi, 51, 2500, 6},
    };
    const std::string dir = std::string(BEM_EXAMPLES_DIR) + "/bem_solve";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bem_solve::Problem p;
        std::vector<bem_solve::DescriptionNote> notes;
        const cli::Refusal r =
            bem_solve::read_description(bem_test::read_file(dir + "/" + c.file), c.file, dir, p, notes);
        ASSERT_FALSE(r.refused) << r.text;
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(p.program, c.program);
        EXPECT_EQ(p.first.size(), c.boundaries);
        EXPECT_EQ(p.x.size(), c.elements);
        EXPECT_EQ(p.code.size(), c.program == problem_files::Program::elastic2d ? 2 * c.elements : c.elements);
        EXPECT_EQ(p.int_x.size(), c.interior);
    }
}

}  // namespace
