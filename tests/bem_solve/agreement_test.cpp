// bem_solve's report against the program's on every example and conformance
// sample: the same texts, rows and order, and numbers that differ only by
// the program's own error, the four-point rule against accurate
// integration (and single against double precision). The bounds are the
// measured differences (bem_solve/README.md lists them), rounded up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "problem_files/program.hpp"
#include "tests/bem_solve/report_compare.hpp"
#include "tests/support/program_runner.hpp"
#include "verification/program_run.hpp"
#include "verification/solve_run.hpp"

namespace {

using problem_files::Program;

struct Case {
    const char* file;  // under examples/ or tests/conformance/
    Program program;
    double bound;  // of the largest difference, relative to the largest value
};

void expect_agreement(const Case& c, const std::string& input, const std::string& program_report) {
    SCOPED_TRACE(c.file);
    const bem_verify::RunOutcome solved = bem_verify::run_bem_solve(c.program, "", input);
    ASSERT_EQ(solved.status, 0);
    EXPECT_EQ(bem_solve_test::skeleton(solved.report), bem_solve_test::skeleton(program_report));
    const double d = bem_solve_test::largest_difference(bem_solve_test::result_numbers(solved.report),
                                                        bem_solve_test::result_numbers(program_report));
    EXPECT_GE(d, 0.0) << "the result rows do not pair off";
    EXPECT_LE(d, c.bound);
    std::printf("%-40s largest difference %.2e of the largest value\n", c.file, d);
}

TEST(Agreement, Examples) {
    const Case cases[] = {
        {"pot_const/plate.dat", Program::pot_const, 2e-3},
        {"pot_const/l_bracket.dat", Program::pot_const, 2e-3},
        {"pot_multi/annulus.dat", Program::pot_multi, 5e-4},
        {"pot_multi/two_pipes.dat", Program::pot_multi, 5e-3},
        {"pot_linear/corner_mixed.dat", Program::pot_linear, 1e-5},
        {"pot_linear/exterior_dipole.dat", Program::pot_linear, 5e-5},
        {"pot_linear/square_u_x.dat", Program::pot_linear, 5e-3},
        {"elastic2d/plate_tension.inp", Program::elastic2d, 2e-3},
        {"elastic2d/thick_tube.inp", Program::elastic2d, 1e-3},
    };
    const std::string scratch = bem_test::make_work_dir();
    for (const Case& c : cases) {
        const std::string input = bem_test::read_file(std::string(BEM_EXAMPLES_DIR) + "/" + c.file);
        const bem_verify::RunOutcome program = bem_verify::run_program(c.program, scratch, input);
        ASSERT_EQ(program.status, 0) << c.file;
        expect_agreement(c, input, program.report);
    }
}

// The samples' reports are checked against the programs byte for byte by
// their own tests; here they stand for the programs. pot_const_tiny is left
// out: its G entries lie below the programs' pivot threshold, so the
// programs report it singular, and in double precision it is not.
TEST(Agreement, ConformanceSamples) {
    const std::string dir = bem_test::conformance_dir();
    ASSERT_FALSE(dir.empty());
    const Case cases[] = {
        {"pot_const_title0", Program::pot_const, 3e-2},        {"pot_const_title99", Program::pot_const, 3e-2},
        {"pot_const_title103", Program::pot_const, 3e-2},      {"pot_const_u_x", Program::pot_const, 5e-4},
        {"pot_multi_u_x", Program::pot_multi, 5e-4},           {"pot_multi_hole", Program::pot_multi, 1e-2},
        {"pot_linear_u_x", Program::pot_linear, 1e-4},         {"elastic2d_tension_displ", Program::elastic2d, 2e-2},
        {"elastic2d_tension_mixed", Program::elastic2d, 5e-3},
    };
    for (const Case& c : cases) {
        const std::string base = dir + "/" + c.file;
        expect_agreement(c, bem_test::read_file(base + ".inp"), bem_test::read_file(base + ".out"));
    }
}

}  // namespace
