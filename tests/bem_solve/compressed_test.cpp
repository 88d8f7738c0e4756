// The compressed solver (hierarchical matrices, ACA and H-LU) gives the
// dense solve's digits: on the annulus with u = ln r at 1800 elements the
// boundary fluxes and the interior values agree to the tolerance asked for,
// amplified by no more than the conditioning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bem_solve/read_input.hpp"
#include "bem_solve/solve_problem.hpp"
#include "verification/catalogue.hpp"

namespace {

double largest_difference(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0.0, size = 0.0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        d = std::fmax(d, std::fabs(a[i] - b[i]));
        size = std::fmax(size, std::fabs(b[i]));
    }
    return d / size;
}

TEST(CompressedSolver, AgreesWithTheDenseSolve) {
    if (!bem_solve::have_compressed_solver()) GTEST_FAIL() << "bem_solve was built without hmat-oss";
    const bem_verify::Study study = bem_verify::find_study("multi/annulus/log/mixed");
    const std::string text = bem_verify::input_text(study, 1200);
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_NE(in, nullptr);
    bem_solve::Problem problem;
    ASSERT_FALSE(bem_solve::read_input(problem_files::Program::pot_multi, in, problem).refused);
    std::fclose(in);
    ASSERT_EQ(bem_solve::num_elements(problem), 1800);

    bem_solve::Elements e;
    bem_solve::Solution dense, compressed, coarse;
    bem_solve::SolveOptions options;
    options.method = bem_solve::Method::dense;
    ASSERT_EQ(bem_solve::solve_problem(problem, options, e, dense).status, 0);
    options.method = bem_solve::Method::compressed;
    const bem_solve::SolveOutcome c = bem_solve::solve_problem(problem, options, e, compressed);
    ASSERT_EQ(c.status, 0);
    EXPECT_LT(c.compression, 0.5);
    options.tolerance = 1e-5;
    ASSERT_EQ(bem_solve::solve_problem(problem, options, e, coarse).status, 0);

    const double fine = largest_difference(compressed.q, dense.q);
    const double rough = largest_difference(coarse.q, dense.q);
    std::printf("fluxes: %.2e (tolerance 1e-10), %.2e (1e-5)\n", fine, rough);
    EXPECT_LE(fine, 1e-8);
    EXPECT_LE(largest_difference(compressed.interior, dense.interior), 1e-9);
    EXPECT_GT(rough, 10.0 * fine);  // the tolerance is what sets the digits
    EXPECT_LE(rough, 1e-3);
}

}  // namespace
