// Inside or outside by the angle the boundary subtends: a region with a
// hole, a block with two pipes (three boundaries) and the exterior problem
// of pot_linear (a clockwise square). Expected classes from the geometry of
// the example files, by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bem_field/evaluate_field.hpp"
#include "bem_field/solve_boundary.hpp"

namespace {

using bem_field::PointKind;
using problem_files::Program;

struct Probe {
    double x, y;
    PointKind kind;
};

void expect_classes(Program program, const char* file, const std::vector<Probe>& probes) {
    bem_field::SolvedBoundary b;
    ASSERT_EQ(bem_field::solve_boundary(program, std::string(BEM_EXAMPLES_DIR) + "/" + file, b), 0);
    std::vector<double> x, y;
    for (const Probe& p : probes) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    const bem_field::FieldValues f = bem_field::evaluate_field(b, x, y, 2);
    for (size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(static_cast<int>(f.kind[i]), static_cast<int>(probes[i].kind))
            << file << " (" << probes[i].x << ", " << probes[i].y << ")";
        const double u = f.values[i * static_cast<size_t>(f.stride)];
        EXPECT_EQ(std::isnan(u), probes[i].kind == PointKind::outside) << file << " point " << i;
    }
}

TEST(InsideTest, AnnulusHoleIsOutside) {
    // Outer circle r = 2 (32 chords), hole r = 1 (16 chords, clockwise).
    expect_classes(Program::pot_multi, "pot_multi/annulus.dat",
                   {{1.5, 0.0, PointKind::inside},
                    {0.0, -1.5, PointKind::inside},
                    {-1.05, 0.2, PointKind::inside},
                    {0.3, 0.2, PointKind::outside},
                    {0.0, 0.0, PointKind::outside},
                    {2.5, 0.0, PointKind::outside},
                    {-1.9, -1.9, PointKind::outside},
                    {2.0, 0.0, PointKind::on_boundary},    // a corner of the outer polygon
                    {1.0, 0.0, PointKind::on_boundary}});  // one of the hole's
}

TEST(InsideTest, BlockWithTwoPipes) {
    // Square [-2,2]^2, holes of radius 0.5 (12 chords) about (-1,0) and (1,0).
    expect_classes(Program::pot_multi, "pot_multi/two_pipes.dat",
                   {{0.0, 0.0, PointKind::inside},
                    {1.75, 1.75, PointKind::inside},
                    {-1.0, 0.6, PointKind::inside},
                    {-1.0, 0.0, PointKind::outside},
                    {1.2, 0.1, PointKind::outside},
                    {3.0, 0.0, PointKind::outside},
                    {0.0, -2.5, PointKind::outside},
                    {-2.0, 0.3, PointKind::on_boundary},
                    {-2.0 + 1e-4, 0.3, PointKind::inside},
                    {-2.0 - 1e-4, 0.3, PointKind::outside}});
}

TEST(InsideTest, ExteriorProblemOfAClockwiseSquare) {
    // The region outside [-1,1]^2, nodes clockwise.
    expect_classes(Program::pot_linear, "pot_linear/exterior_dipole.dat",
                   {{2.0, 0.0, PointKind::inside},
                    {-3.0, 1.0, PointKind::inside},
                    {100.0, 100.0, PointKind::inside},
                    {0.0, 0.0, PointKind::outside},
                    {0.9, -0.9, PointKind::outside},
                    {1.0, 0.25, PointKind::on_boundary},
                    {1.0 + 1e-4, 0.25, PointKind::inside},
                    {1.0 - 1e-4, 0.25, PointKind::outside}});
}

}  // namespace
