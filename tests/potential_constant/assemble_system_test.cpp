/*
 * Builds small boundary problems in memory, assembles the matrices G and H from them and compares
 * the entries with single integrals, with exact sums or with a second assembly. A problem is
 * written into a heap-allocated Arrays, assemble() hands its members to assemble_system, and
 * results are read back from the same object. Two-run tests therefore copy the problem before
 * assembly. Points, nodes and elements count from 1, so loops run from 1 to N inclusive. The last
 * test goes on to the solution and the interior points while counting allocations.
 */
#include "potential_constant/assemble_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/solve_system.hpp"
#include "potential_constant/element_integrals.hpp"
#include "potential_constant/evaluate_interior.hpp"
#include "potential_constant/singular_integrals.hpp"
#include "tests/potential_constant/square_problem.hpp"
#include "tests/support/allocation_counter.hpp"

namespace {

using namespace potential_constant;
using pc_test::Arrays;

void assemble(const ProgramVariant& variant, Arrays& a) {
    assemble_system(variant, a.counts, a.point_x, a.point_y, a.mid_x, a.mid_y, a.matrix_g, a.matrix_h, a.bc_value,
                    a.rhs, a.code);
}

TEST(AssembleSystem, TwoBoundariesCloseEachOnItsOwnFirstPoint) {
    // Outer square anticlockwise (points 1-4), a hole clockwise (points 5-8).
    auto a = std::make_unique<Arrays>();
    const float xs[] = {0, 3, 3, 0, 1, 1, 2, 2};
    const float ys[] = {0, 0, 3, 3, 1, 2, 2, 1};
    a->counts.num_elements = 8;
    a->counts.num_boundaries = 2;
    // last_node[b] is the last point of boundary b, so 4 and 8 split the points into 1-4 and 5-8.
    a->counts.last_node[1] = 4;
    a->counts.last_node[2] = 8;
    for (int i = 1; i <= 8; ++i) a->point_x[i] = xs[i - 1], a->point_y[i] = ys[i - 1];

    // Elements 4 and 8 close their contours, going back to points 1 and 5; the others end at j +
    // 1.
    const int ends[] = {2, 3, 4, 1, 6, 7, 8, 5};
    for (int j = 1; j <= 8; ++j) {
        EXPECT_EQ(bem::next_point(j, 2, a->counts.last_node), ends[j - 1]) << j;
        EXPECT_EQ(bem::next_point(j, 1, a->counts.last_node), j + 1) << j;  // one boundary: the table is unused
    }
    assemble(kPotMulti, *a);
    EXPECT_EQ(a->mid_x[4], 0.0f);  // between points 4 and 1
    EXPECT_EQ(a->mid_y[4], 1.5f);
    EXPECT_EQ(a->mid_x[8], 1.5f);  // between points 8 and 5
    EXPECT_EQ(a->mid_y[8], 1.0f);

    // Row 1 sees element 8 as the segment from point 8 to point 5.
    float h, g, d1, d2, d3, d4;
    // The flag 0 leaves out the derivatives, so d1 to d4 just fill the argument list. Node 1 is at
    // (1.5, 0).
    element_integrals(a->mid_x[1], a->mid_y[1], 2, 1, 1, 1, 0, h, g, d1, d2, d3, d4);
    EXPECT_EQ(a->matrix_h[1][8], h);
    EXPECT_EQ(a->matrix_g[1][8], g);
    // The diagonal of G comes from the closed form: length 1, half-length 0.5, so g = 1 + ln 2,
    // about 1.693.
    singular_integrals(2, 1, 1, 1, g);
    EXPECT_EQ(a->matrix_g[8][8], g);

    // A node on the outer contour sees the whole boundary under an angle of
    // pi, its own element included; the hole adds nothing net. So every row
    // of H sums to about 0 (a constant potential carries no flux).
    for (int i = 1; i <= 8; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= 8; ++j) sum += a->matrix_h[i][j];
        EXPECT_NEAR(sum, 0.0, 0.05) << i;
    }
}

TEST(AssembleSystem, FluxCodesExchangeColumnsWithAChangeOfSign) {
    auto plain = std::make_unique<Arrays>();
    pc_test::make_square(*plain, 2, 2.0f);
    auto mixed = std::make_unique<Arrays>(*plain);
    for (int j = 1; j <= 8; ++j) {
        plain->bc_value[j] = static_cast<float>(j);
        mixed->bc_value[j] = static_cast<float>(j);
        // Columns 3 and 6 get code 1 and are exchanged; column 4 gets -2 and the rest 0, and these
        // stay in place.
        mixed->code[j] = static_cast<short>(j % 3 == 0 ? 1 : (j == 4 ? -2 : 0));  // -2 acts as 0
    }
    assemble(kPotConst, *plain);
    assemble(kPotConst, *mixed);
    for (int r = 1; r <= 8; ++r) {
        double rhs = 0.0;
        for (int j = 1; j <= 8; ++j) {
            if (mixed->code[j] > 0) {
                EXPECT_EQ(mixed->matrix_g[r][j], -plain->matrix_h[r][j]);
                EXPECT_EQ(mixed->matrix_h[r][j], -plain->matrix_g[r][j]);
            } else {
                EXPECT_EQ(mixed->matrix_g[r][j], plain->matrix_g[r][j]);
                EXPECT_EQ(mixed->matrix_h[r][j], plain->matrix_h[r][j]);
            }
            // The right-hand side is the matrix H after the exchange times the prescribed values,
            // so an exchanged column contributes -G times its flux.
            rhs += static_cast<double>(mixed->matrix_h[r][j]) * mixed->bc_value[j];
        }
        EXPECT_NEAR(mixed->rhs[r], rhs, 1e-4);
        EXPECT_EQ(plain->matrix_h[r][r], 3.1415927f);
    }
}

TEST(AssembleSystem, OneBoundaryGivesTheSameMatricesInBothPrograms) {
    auto one = std::make_unique<Arrays>();
    pc_test::make_square(*one, 3, 2.0f);
    auto multi = std::make_unique<Arrays>(*one);
    multi->counts.num_boundaries = 1;
    multi->counts.last_node[1] = 5;  // read and echoed, never used
    assemble(kPotConst, *one);
    assemble(kPotMulti, *multi);
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(one->matrix_g[i][j], multi->matrix_g[i][j]);
            // The diagonal is left out because the two programs use different constants for pi,
            // checked one by one below.
            if (i != j) {
                EXPECT_EQ(one->matrix_h[i][j], multi->matrix_h[i][j]);
            }
        }
        EXPECT_EQ(one->matrix_h[i][i], 3.1415927f);
        EXPECT_EQ(multi->matrix_h[i][i], 3.1415925f);
        EXPECT_LT(multi->matrix_h[i][i], one->matrix_h[i][i]);
    }
}

TEST(AssembleSystem, AssemblySolutionAndInteriorAllocateNothing) {
    auto a = std::make_unique<Arrays>();
    pc_test::make_square(*a, 25, 2.0f);  // the full capacity of 100 elements
    for (int j = 1; j <= 100; ++j) a->bc_value[j] = a->point_x[j];
    a->counts.num_interior = 20;
    for (int p = 1; p <= 20; ++p) a->int_x[p] = 0.09f * static_cast<float>(p), a->int_y[p] = 1.0f;
    float det = 0.0f;
    // Taken after the set-up, so that the allocation of Arrays does not count.
    const long before = bem_test::allocation_count();
    ::operator delete(::operator new(8));  // the counter is live
    // The deliberate allocation must raise the count by one; with a dead counter the final check
    // would pass without proving anything.
    ASSERT_EQ(bem_test::allocation_count(), before + 1);
    assemble(kPotConst, *a);
    // rhs goes in as the right-hand side and is then passed on as the solution, so the solver has
    // to run before evaluate_interior.
    const bool solved = bem::solve_system(a->matrix_g, a->rhs, det, 100, kPotConst.singular_text);
    evaluate_interior(kPotConst, a->counts, a->bc_value, a->rhs, a->code, a->int_x, a->int_y, a->point_x, a->point_y,
                      a->int_u, a->int_qx, a->int_qy);
    EXPECT_EQ(bem_test::allocation_count(), before + 1);
    EXPECT_TRUE(solved);
}

}  // namespace
