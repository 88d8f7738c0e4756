// The balance of the examples: the net flux of a closed potential problem
// and the resultant force and moment on a body in equilibrium are 0 by the
// divergence theorem and by statics, within the discretisation error,
// measured against the gross flux (force) that crosses the boundary.
#include "bem_field/totals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bem_field/solve_boundary.hpp"

namespace {

using problem_files::Program;

struct Example {
    Program program;
    const char* file;
    double tolerance;  // relative to the gross flux or force; the re-entrant corner of the L costs most
};

// Test names stay the same in every build: a case is shown by its file.
void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }

class Balance : public ::testing::TestWithParam<Example> {};

TEST_P(Balance, TotalIsZeroWithinTheDiscretisationError) {
    const Example e = GetParam();
    bem_field::SolvedBoundary b;
    ASSERT_EQ(bem_field::solve_boundary(e.program, std::string(BEM_EXAMPLES_DIR) + "/" + e.file, b), 0);
    const std::vector<bem_field::BoundaryTotal> rows = bem_field::totals(b);
    ASSERT_EQ(rows.size(), static_cast<size_t>(b.num_boundaries) + 1);
    const bem_field::BoundaryTotal& all = rows.back();
    EXPECT_EQ(all.elements, b.num_elements);
    double gross = 0.0, arm = 0.0;
    for (size_t j = 0; j < static_cast<size_t>(b.num_elements); ++j) {
        const double len = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
        arm = std::fmax(arm, std::hypot(b.x1[j], b.y1[j]));
        gross += b.family == bem_field::Family::elastic
                     ? len * std::hypot(b.tx[j], b.ty[j])
                     : 0.5 * len * (std::fabs(b.q_first[j]) + std::fabs(b.q_second[j]));
    }
    ASSERT_GT(gross, 0.0);
    if (b.family == bem_field::Family::elastic) {
        EXPECT_NEAR(all.force_x, 0.0, e.tolerance * gross) << e.file;
        EXPECT_NEAR(all.force_y, 0.0, e.tolerance * gross) << e.file;
        EXPECT_NEAR(all.moment, 0.0, e.tolerance * gross * arm) << e.file;
    } else {
        EXPECT_NEAR(all.flux, 0.0, e.tolerance * gross) << e.file;
    }
    // The boundaries' rows add up to the total.
    double sum = 0.0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) sum += rows[i].flux + rows[i].force_x;
    EXPECT_NEAR(sum, all.flux + all.force_x, 1e-9 * gross);
}

INSTANTIATE_TEST_SUITE_P(Examples, Balance,
                         ::testing::Values(Example{Program::pot_const, "pot_const/plate.dat", 1e-3},
                                           Example{Program::pot_const, "pot_const/l_bracket.dat", 0.03},
                                           Example{Program::pot_multi, "pot_multi/annulus.dat", 2e-3},
                                           Example{Program::pot_multi, "pot_multi/two_pipes.dat", 0.02},
                                           Example{Program::pot_linear, "pot_linear/square_u_x.dat", 1e-3},
                                           Example{Program::pot_linear, "pot_linear/corner_mixed.dat", 1e-3},
                                           Example{Program::pot_linear, "pot_linear/exterior_dipole.dat", 0.02},
                                           Example{Program::elastic2d, "elastic2d/plate_tension.inp", 0.01},
                                           Example{Program::elastic2d, "elastic2d/thick_tube.inp", 0.01}));

TEST(Balance, PlateFluxEntersAtTheHotEndAndLeavesAtTheColdEnd) {
    // u = 100 (1 - x/2) on [0,2] x [0,1]: q = du/dn = +50 on x = 0 (outward normal -x), -50 on x = 2.
    bem_field::SolvedBoundary b;
    ASSERT_EQ(bem_field::solve_boundary(Program::pot_const, std::string(BEM_EXAMPLES_DIR) + "/pot_const/plate.dat", b),
              0);
    double hot = 0.0, cold = 0.0;
    for (size_t j = 0; j < static_cast<size_t>(b.num_elements); ++j) {
        const double len = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
        if (b.x1[j] == 0.0 && b.x2[j] == 0.0) hot += len * b.q_first[j];
        if (b.x1[j] == 2.0 && b.x2[j] == 2.0) cold += len * b.q_first[j];
    }
    // Constant elements miss the flux at the corners by a few per cent (the example's report shows it).
    EXPECT_NEAR(hot, 50.0, 1.0);
    EXPECT_NEAR(cold, -50.0, 1.0);
    EXPECT_NEAR(bem_field::totals(b).back().flux, hot + cold, 1e-9);
}

}  // namespace
