// bem_solve --plane-stress (or an input whose title is marked [plane
// stress]): the solution file says so, and bem_field then takes sigma_z = 0.
// The plate of examples/elastic2d/plate_tension.inp is in uniform tension 10
// along x: von Mises 10 in plane stress, sqrt(79) with sigma_z = 0.3 * 10.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Runs bem_solve and then bem_field on three forms of one plate input, so the marker is checked
// both where it is written and where it is acted on. The first program must succeed before the
// second starts, because s.sol is all that passes between them. Each case works in its own
// directory and so cannot pick up another case's solution.
TEST(BemSolvePlaneStress, TheSolutionFileCarriesItToBemField) {
    const std::string input = bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/elastic2d/plate_tension.inp");
    // The mark goes in just before the first line break, so only the title line differs from the
    // plain input.
    const std::string marked = input.substr(0, input.find('\n')) + " [plane stress]" + input.substr(input.find('\n'));
    struct Case {
        const char* kind;
        std::string input;
        std::vector<std::string> options;
        bool plane_stress;
    };
    for (const Case& c : {Case{"plane strain", input, {}, false}, Case{"the switch", input, {"--plane-stress"}, true},
                          Case{"a marked title", marked, {}, true}}) {
        SCOPED_TRACE(c.kind);
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.inp", c.input);
        std::vector<std::string> args = {BEM_SOLVE_PATH, "-q", "elastic2d", "in.inp", "out.txt", "--solution", "s.sol"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        bem_test::ProgramRun r = bem_test::run_command(args, dir);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::string solution = bem_test::read_file(dir + "/s.sol");
        EXPECT_EQ(solution.substr(0, solution.find('\n')),
                  std::string("bem_solve solution 1 elastic2d") + (c.plane_stress ? " [plane stress]" : ""));
        r = bem_test::run_command(
            {BEM_FIELD_PATH, "bem_solve", "s.sol", "--line", "5", "5", "6", "5", "2", "--csv", "-"}, dir);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::string header = r.out.substr(0, r.out.find('\n'));
        EXPECT_EQ(header, std::string("x,y,inside,ux,uy,sxx,sxy,syy,") +
                              (c.plane_stress ? "von_mises_plane_stress" : "von_mises"));
        // Both offsets skip the header and its line break, which leaves the first data row without
        // its own line end.
        const std::string row =
            r.out.substr(header.size() + 1, r.out.find('\n', header.size() + 1) - header.size() - 1);
        const double von_mises = std::stod(row.substr(row.rfind(',') + 1));
        // With stresses 10, 0 and 3 the square of von Mises is 100 + 9 - 30 = 79, about 8.89 after
        // the root. The tolerance of 0.05 therefore keeps the two states apart.
        EXPECT_NEAR(von_mises, c.plane_stress ? 10.0 : std::sqrt(79.0), 0.05);
    }
}

}  // namespace
