#include "common/solve_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Matrix = bem::RealMatrix<100, 100>;
using Vector = bem::RealVector<100>;

struct Solved {
    std::vector<float> x;
    float det;
    bool ok;
    std::string console;
};

// Solves the n by n system given row by row.
Solved solve(std::initializer_list<std::initializer_list<float>> rows, std::initializer_list<float> rhs,
             bem::SingularText text = bem::SingularText::numbered) {
    static Matrix a;
    static Vector b;
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (float v : row) a[i][j++] = v;
        ++i;
    }
    i = 1;
    for (float v : rhs) b[i++] = v;
    const short n = static_cast<short>(rhs.size());
    float det = 99.0f;
    testing::internal::CaptureStdout();
    const bool ok = bem::solve_system(a, b, det, n, text);
    std::fflush(stdout);
    Solved s{{}, det, ok, testing::internal::GetCapturedStdout()};
    for (int k = 1; k <= n; ++k) s.x.push_back(b[k]);
    return s;
}

TEST(SolveSystem, OrderOneDividesByThePivot) {
    const Solved s = solve({{4.0f}}, {3.0f});
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.x[0], 0.75f);
    EXPECT_EQ(s.det, 4.0f);
    EXPECT_EQ(s.console, "");
}

TEST(SolveSystem, ZeroPivotInterchangesOnceAndKeepsTheSignOfTheDeterminant) {
    // The true determinant is -1; the product of the pivots used is 1.
    const Solved s = solve({{0.0f, 1.0f}, {1.0f, 0.0f}}, {2.0f, 3.0f});
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.x[0], 3.0f);
    EXPECT_EQ(s.x[1], 2.0f);
    EXPECT_EQ(s.det, 1.0f);
}

TEST(SolveSystem, PivotAtTheSingleNearestOneMillionthIsUnusable) {
    // 1e-06f lies just below the double 1e-06 it is compared with; the next
    // float up is above it.
    const float nearest = 1e-06f;
    ASSERT_LT(static_cast<double>(nearest), 1e-06);
    Solved s = solve({{nearest}}, {1.0f});
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.det, 0.0f);
    EXPECT_EQ(s.console, "Singularity in Row 1 2");

    const float above = std::nextafter(nearest, 1.0f);
    s = solve({{above}}, {1.0f});
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.console, "");

    // In column 1 the same pivot sends the search to row 2: the pivots used
    // are 2 and 1 - eps/2, so the determinant comes out near +2 (with the
    // tiny pivot used directly it would be eps - 2).
    s = solve({{nearest, 1.0f}, {2.0f, 1.0f}}, {1.0f, 2.0f});
    EXPECT_TRUE(s.ok);
    EXPECT_NEAR(s.det, 2.0f, 1e-5f);
    EXPECT_NEAR(s.x[0], 0.5f, 1e-6f);
    EXPECT_NEAR(s.x[1], 1.0f, 1e-6f);
}

TEST(SolveSystem, EqualRowsGiveEitherMessage) {
    // Rows 1 and 2 equal; column 2 then has no usable pivot at or below row 2.
    Solved s = solve({{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 7.0f}}, {1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.det, 0.0f);
    EXPECT_EQ(s.console, "Singularity in Row 2 1");

    // Rows 1 and 2 equal, row 3 usable in column 2: the last pivot fails.
    s = solve({{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {1.0f, 3.0f, 4.0f}}, {1.0f, 1.0f, 1.0f});
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.det, 0.0f);
    EXPECT_EQ(s.console, "Singularity in Row 3 2");

    // The other wording ends both messages with a blank and a line end.
    s = solve({{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 7.0f}}, {1.0f, 1.0f, 1.0f},
              bem::SingularText::line_end);
    EXPECT_EQ(s.console, "Singularity in Row 2 \n");
    s = solve({{1.0f, 2.0f}, {1.0f, 2.0f}}, {1.0f, 1.0f}, bem::SingularText::line_end);
    EXPECT_EQ(s.console, "Singularity in Row 2 \n");
}

TEST(SolveSystem, FailureLeavesTheUnfinishedElimination) {
    // Column 1 is normalised and eliminated before column 2 fails.
    static Matrix a;
    static Vector b;
    const float rows[3][3] = {{2.0f, 4.0f, 6.0f}, {1.0f, 2.0f, 5.0f}, {3.0f, 6.0f, 1.0f}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) a[i][j] = rows[i - 1][j - 1];
    b[1] = 2.0f;
    b[2] = 3.0f;
    b[3] = 4.0f;
    float det = 5.0f;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(bem::solve_system(a, b, det, 3, bem::SingularText::numbered));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Singularity in Row 2 1");
    EXPECT_EQ(det, 0.0f);
    EXPECT_EQ(b[1], 1.0f);   // 2 / 2
    EXPECT_EQ(b[2], 2.0f);   // 3 - 1 * 1
    EXPECT_EQ(b[3], 1.0f);   // 4 - 3 * 1
    EXPECT_EQ(a[1][1], 2.0f);  // the pivot stays
    EXPECT_EQ(a[2][1], 1.0f);  // the multiplier stays
    EXPECT_EQ(a[2][3], 2.0f);  // 5 - 1 * 3
}

TEST(SolveSystem, ThresholdIsAbsolute) {
    // Well conditioned, but every entry is below 1e-06.
    const Solved s = solve({{2e-7f, 1e-7f}, {1e-7f, 3e-7f}}, {1.0f, 1.0f});
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.det, 0.0f);
    EXPECT_EQ(s.console, "Singularity in Row 1 1");
}

TEST(SolveSystem, WellConditionedSystemAgainstItsKnownSolution) {
    // x = (1, 2, 3); det = 4 (30 - 1) - 1 (6 - 2) + 2 (1 - 10) = 94.
    const Solved s = solve({{4.0f, 1.0f, 2.0f}, {1.0f, 5.0f, 1.0f}, {2.0f, 1.0f, 6.0f}},
                           {12.0f, 14.0f, 22.0f});
    EXPECT_TRUE(s.ok);
    EXPECT_NEAR(s.x[0], 1.0f, 1e-6f);
    EXPECT_NEAR(s.x[1], 2.0f, 1e-6f);
    EXPECT_NEAR(s.x[2], 3.0f, 1e-6f);
    EXPECT_NEAR(s.det, 94.0f, 1e-4f);
}

TEST(SolveSystem, FullCapacityWithoutInterchanges) {
    // A diagonally dominant system of order 100 with x_i = i.
    static Matrix a;
    static Vector b;
    for (int i = 1; i <= 100; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= 100; ++j) {
            a[i][j] = (i == j) ? 200.0f : 1.0f / static_cast<float>(i + j);
            sum += static_cast<double>(a[i][j]) * j;
        }
        b[i] = static_cast<float>(sum);
    }
    float det = 0.0f;
    EXPECT_TRUE(bem::solve_system(a, b, det, 100, bem::SingularText::numbered));
    for (int i = 1; i <= 100; ++i) EXPECT_NEAR(b[i], static_cast<float>(i), 2e-5f * static_cast<float>(i)) << i;
}

}  // namespace
