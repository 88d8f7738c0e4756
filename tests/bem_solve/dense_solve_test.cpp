// The dense solve: LAPACK's LU of A given by rows, and the same factoring
// in column panels that shows the progress, on a system whose solution is
// known: A x = A x0 for a random, diagonally weighted A of order 2100
// (beyond the order where the solve goes on many threads, three panels and
// a part).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "bem_solve/solve_dense.hpp"

namespace {

bem_solve::DenseSystem system_of(int n, std::vector<double>& x0) {
    bem_solve::DenseSystem s;
    s.n = n;
    const auto size = static_cast<size_t>(n);
    s.at.reset(new double[size * size]);
    s.b.assign(size, 0.0);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    x0.resize(size);
    for (double& v : x0) v = uniform(random);
    for (size_t i = 0; i < size; ++i) {
        double* row = bem_solve::row_of(s, static_cast<int>(i));
        for (size_t j = 0; j < size; ++j) row[j] = uniform(random) + (i == j ? 4.0 : 0.0);
        for (size_t j = 0; j < size; ++j) s.b[i] += row[j] * x0[j];
    }
    return s;
}

TEST(DenseSolve, PlainAndInPanelsGiveTheSolution) {
    const int n = 2100;
    std::vector<double> x0;
    bem_solve::DenseSystem plain = system_of(n, x0);
    bem_solve::DenseSystem panels = system_of(n, x0);
    const bem_solve::DenseOutcome a = bem_solve::solve_dense(plain, 1);
    const bem_solve::DenseOutcome b = bem_solve::solve_dense_in_panels(panels, 1);
    ASSERT_FALSE(a.singular);
    ASSERT_FALSE(b.singular);
    EXPECT_NEAR(a.rcond, b.rcond, 1e-6 * a.rcond);
    double error_a = 0.0, error_b = 0.0;
    for (size_t i = 0; i < x0.size(); ++i) {
        error_a = std::fmax(error_a, std::fabs(plain.b[i] - x0[i]));
        error_b = std::fmax(error_b, std::fabs(panels.b[i] - x0[i]));
    }
    EXPECT_LT(error_a, 1e-10);
    EXPECT_LT(error_b, 1e-10);
}

// A matrix with a zero column is singular: both factorings say where.
TEST(DenseSolve, ZeroPivotIsSingular) {
    for (bool in_panels : {false, true}) {
        std::vector<double> x0;
        bem_solve::DenseSystem s = system_of(2100, x0);
        for (int i = 0; i < s.n; ++i) bem_solve::row_of(s, i)[700] = 0.0;
        const bem_solve::DenseOutcome o =
            in_panels ? bem_solve::solve_dense_in_panels(s, 1) : bem_solve::solve_dense(s, 1);
        EXPECT_TRUE(o.singular) << in_panels;
    }
}

}  // namespace
