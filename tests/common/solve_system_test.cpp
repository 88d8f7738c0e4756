#include "common/solve_system.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "potential_constant/assemble_system.hpp"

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
    EXPECT_EQ(b[1], 1.0f);     // 2 / 2
    EXPECT_EQ(b[2], 2.0f);     // 3 - 1 * 1
    EXPECT_EQ(b[3], 1.0f);     // 4 - 3 * 1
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
    const Solved s = solve({{4.0f, 1.0f, 2.0f}, {1.0f, 5.0f, 1.0f}, {2.0f, 1.0f, 6.0f}}, {12.0f, 14.0f, 22.0f});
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

// The elimination as plain scalar loops, cell after cell: the arithmetic
// every report was made with. solve_system must give the same bits.
template <int Size>
bool plain_solve(bem::RealMatrix<Size, Size>& a, bem::RealVector<Size>& b, float& det, short n, bem::SingularText text,
                 int& interchanges) {
    using bem::to_single;
    for (int k = 1; k <= n - 1; ++k) {
        if (std::fabs(static_cast<double>(a[k][k])) <= bem::kPivotThreshold) {
            int found = 0;
            for (int i = k + 1; i <= n; ++i) {
                if (std::fabs(static_cast<double>(a[i][k])) > bem::kPivotThreshold) {
                    found = i;
                    break;
                }
            }
            if (found == 0) {
                bem::write_singular_message(k, false, text);
                det = 0.0f;
                return false;
            }
            ++interchanges;
            for (int j = k; j <= n; ++j) {
                const float t = a[k][j];
                a[k][j] = a[found][j];
                a[found][j] = t;
            }
            const float t = b[k];
            b[k] = b[found];
            b[found] = t;
        }
        const float p = a[k][k];
        for (int j = k + 1; j <= n; ++j) a[k][j] = to_single(static_cast<double>(a[k][j]) / p);
        b[k] = to_single(static_cast<double>(b[k]) / p);
        for (int i = k + 1; i <= n; ++i) {
            const float c = a[i][k];
            for (int j = k + 1; j <= n; ++j) {
                a[i][j] = to_single(static_cast<double>(a[i][j]) - static_cast<double>(c) * a[k][j]);
            }
            b[i] = to_single(static_cast<double>(b[i]) - static_cast<double>(c) * b[k]);
        }
    }
    if (std::fabs(static_cast<double>(a[n][n])) <= bem::kPivotThreshold) {
        bem::write_singular_message(n, true, text);
        det = 0.0f;
        return false;
    }
    b[n] = to_single(static_cast<double>(b[n]) / a[n][n]);
    for (int k = n - 1; k >= 1; --k) {
        for (int j = k + 1; j <= n; ++j) {
            b[k] = to_single(static_cast<double>(b[k]) - static_cast<double>(a[k][j]) * b[j]);
        }
    }
    float product = 1.0f;
    for (int i = 1; i <= n; ++i) product = to_single(static_cast<double>(product) * a[i][i]);
    det = product;
    return true;
}

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// What the two solvers found, counted over many systems.
struct Tally {
    int systems = 0;
    int singular = 0;
    int with_interchanges = 0;
};

// Solves a copy of (a, b) both ways and compares every byte of the matrix
// and the vector (cells outside the order included), the determinant, the
// outcome and the console text.
template <int Size>
void expect_same_as_plain(const bem::RealMatrix<Size, Size>& a, const bem::RealVector<Size>& b, short n, Tally& tally,
                          const char* what) {
    using SizedMatrix = bem::RealMatrix<Size, Size>;
    using SizedVector = bem::RealVector<Size>;
    auto plain_a = std::make_unique<SizedMatrix>(a);
    auto fast_a = std::make_unique<SizedMatrix>(a);
    SizedVector plain_b = b;
    SizedVector fast_b = b;
    float plain_det = 7.0f;
    float fast_det = 7.0f;
    int interchanges = 0;
    testing::internal::CaptureStdout();
    const bool plain_ok = plain_solve(*plain_a, plain_b, plain_det, n, bem::SingularText::numbered, interchanges);
    std::fflush(stdout);
    const std::string plain_console = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    const bool fast_ok = bem::solve_system(*fast_a, fast_b, fast_det, n, bem::SingularText::numbered);
    std::fflush(stdout);
    const std::string fast_console = testing::internal::GetCapturedStdout();

    ++tally.systems;
    tally.singular += plain_ok ? 0 : 1;
    tally.with_interchanges += interchanges > 0 ? 1 : 0;
    EXPECT_EQ(fast_ok, plain_ok) << what << ", order " << n;
    EXPECT_EQ(fast_console, plain_console) << what << ", order " << n;
    EXPECT_EQ(bits(fast_det), bits(plain_det)) << what << ", order " << n;
    int differing = 0;
    for (int i = 0; i <= Size; ++i) {
        differing += bits(fast_b[i]) != bits(plain_b[i]) ? 1 : 0;
        for (int j = 0; j <= Size; ++j) differing += bits((*fast_a)[i][j]) != bits((*plain_a)[i][j]) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << what << ", order " << n;
}

// Kinds of random system: general entries; small integers, whose exact
// cancellations leave zero pivots in the middle of the elimination; and
// entries near the pivot threshold, some below it.
enum class Entries { general, small_integers, near_threshold };

template <int Size>
void fill_random(bem::RealMatrix<Size, Size>& a, bem::RealVector<Size>& b, Entries kind, std::mt19937& rng) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> small(-2, 2);
    std::uniform_int_distribution<int> scale(0, 3);
    const float scales[] = {2e-7f, 1e-6f, 1.1e-6f, 4e-6f};
    // Every cell, slot 0 and those beyond the order too: they must come
    // through untouched.
    for (int i = 0; i <= Size; ++i) {
        for (int j = 0; j <= Size; ++j) {
            switch (kind) {
                case Entries::general: a[i][j] = unit(rng); break;
                case Entries::small_integers: a[i][j] = static_cast<float>(small(rng)); break;
                case Entries::near_threshold: a[i][j] = unit(rng) * scales[scale(rng)]; break;
            }
        }
        b[i] = unit(rng);
    }
}

template <int Size>
Tally compare_every_order(Entries kind, unsigned seed) {
    auto a = std::make_unique<bem::RealMatrix<Size, Size>>();
    auto b = std::make_unique<bem::RealVector<Size>>();
    std::mt19937 rng(seed);
    Tally tally;
    for (int n = 1; n <= Size; ++n) {
        fill_random(*a, *b, kind, rng);
        expect_same_as_plain(*a, *b, static_cast<short>(n), tally, "random");
        // A zero in the first pivot: an interchange at the first step.
        if (n >= 2) {
            (*a)[1][1] = 0.0f;
            expect_same_as_plain(*a, *b, static_cast<short>(n), tally, "zero first pivot");
        }
    }
    return tally;
}

TEST(SolveSystemBits, RandomSystemsOfEveryOrderMatchThePlainLoop) {
    // Capacity 100 as in the programs (odd row stride), and 200 as in the
    // benchmark (odd as well, longer rows).
    const Entries kinds[] = {Entries::general, Entries::small_integers, Entries::near_threshold};
    for (Entries kind : kinds) {
        const Tally t100 = compare_every_order<100>(kind, 14u + static_cast<unsigned>(kind));
        const Tally t200 = compare_every_order<200>(kind, 140u + static_cast<unsigned>(kind));
        // The cases reach what they are for: the zeroed first pivot gives
        // Size - 1 systems with an interchange, small integers give more in
        // the middle of the elimination, and entries near the threshold
        // leave columns without a usable pivot.
        EXPECT_GE(t100.with_interchanges, 99);
        EXPECT_GE(t200.with_interchanges, 199);
        if (kind == Entries::small_integers) {
            EXPECT_GT(t100.with_interchanges, 120);
            EXPECT_GT(t200.with_interchanges, 250);
        }
        if (kind == Entries::near_threshold) {
            EXPECT_GT(t100.singular, 20);
            EXPECT_GT(t200.singular, 20);
        }
    }
}

TEST(SolveSystemBits, AssembledSystemsMatchThePlainLoop) {
    // pot_const's system for a polygonal circle of radius 2, every order
    // the program takes, with the codes mixed in three patterns.
    using namespace potential_constant;
    struct Arrays {
        ProblemCounts counts{};
        PointVector point_x{}, point_y{};
        NodeVector mid_x{}, mid_y{}, bc_value{}, rhs{};
        CodeArray code{};
        Matrix matrix_g{}, matrix_h{};
    };
    auto s = std::make_unique<Arrays>();
    Tally tally;
    for (int n = 3; n <= kMaxElements; ++n) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            s->counts.num_elements = static_cast<short>(n);
            s->counts.num_boundaries = 0;
            for (int j = 1; j <= n; ++j) {
                const double t = 2.0 * M_PI * (j - 1) / n;
                s->point_x[j] = static_cast<float>(2.0 * std::cos(t));
                s->point_y[j] = static_cast<float>(2.0 * std::sin(t));
                s->code[j] = static_cast<short>(pattern == 0 ? 0 : pattern == 1 ? (j % 2) : (j * 4 > n));
                s->bc_value[j] = s->point_x[j];
            }
            assemble_system(kPotConst, s->counts, s->point_x, s->point_y, s->mid_x, s->mid_y, s->matrix_g, s->matrix_h,
                            s->bc_value, s->rhs, s->code);
            expect_same_as_plain(s->matrix_g, s->rhs, static_cast<short>(n), tally, "assembled");
        }
    }
    EXPECT_EQ(tally.singular, 0);
}

}  // namespace
