// Away from the boundary, bem_field and the program's own interior stage
// give the same values at the program's interior points, to the digits the
// report prints (%10.4f): the examples, and verification problems fine
// enough that their interior points are far from every element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bem_field/element_table.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/solve_boundary.hpp"
#include "tests/support/program_runner.hpp"
#include "verification/catalogue.hpp"

namespace {

using problem_files::Program;

// An example file, or a verification study at one level.
struct Example {
    Program program;
    const char* file;
    int level = 0;
};

std::string input_path(const Example& e) {
    if (e.level == 0) return std::string(BEM_EXAMPLES_DIR) + "/" + e.file;
    const std::string path = bem_test::make_work_dir() + "/in.dat";
    bem_test::write_file(path, bem_verify::input_text(bem_verify::find_study(e.file), e.level));
    return path;
}

// Two element lengths: there the four-point rule's own error is below the
// report's last digit.
constexpr double kFar = 2.0;

// Test names stay the same in every build: a case is shown by its file and level.
void PrintTo(const Example& e, std::ostream* os) { *os << e.file << " " << e.level; }

class ExampleAgreement : public ::testing::TestWithParam<Example> {};

// The element length nearest to a point, and its distance from the boundary.
double distance_in_lengths(const bem_field::SolvedBoundary& b, double px, double py) {
    double best = INFINITY;
    for (size_t j = 0; j < static_cast<size_t>(b.num_elements); ++j) {
        const double dx = b.x2[j] - b.x1[j];
        const double dy = b.y2[j] - b.y1[j];
        const double len = std::hypot(dx, dy);
        const double t = std::clamp(((px - b.x1[j]) * dx + (py - b.y1[j]) * dy) / (len * len), 0.0, 1.0);
        best = std::min(best, std::hypot(px - b.x1[j] - t * dx, py - b.y1[j] - t * dy) / len);
    }
    return best;
}

TEST_P(ExampleAgreement, InteriorPointsAgreeWithTheProgramsInteriorStage) {
    const Example e = GetParam();
    bem_field::SolvedBoundary b;
    ASSERT_EQ(bem_field::solve_boundary(e.program, input_path(e), b), 0);
    ASSERT_FALSE(b.interior_x.empty());
    const bem_field::ElementTable table = bem_field::build_element_table(b);
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(
        b.family == bem_field::Family::elastic ? b.shear_modulus : 1.0, b.poisson_ratio);
    double largest = 0.0;
    for (const double v : b.interior_values) largest = std::max(largest, std::fabs(v));
    int compared = 0;
    for (size_t p = 0; p < b.interior_x.size(); ++p) {
        // Far from every element: where the four-point rule is itself accurate.
        if (distance_in_lengths(b, b.interior_x[p], b.interior_y[p]) < kFar) continue;
        double v[6];
        bem_field::evaluate_point(b, table, m, b.interior_x[p], b.interior_y[p], v);
        for (int q = 0; q < b.interior_stride; ++q) {
            const double program_value =
                b.interior_values[p * static_cast<size_t>(b.interior_stride) + static_cast<size_t>(q)];
            // Half a unit of the fourth decimal; for results in the thousands,
            // where the program's single-precision sums of some hundred terms
            // are not that exact, 1e-6 of the largest result (16 units of the
            // float's last place).
            const double tolerance = std::max(0.5e-4, 1e-6 * largest);
            EXPECT_NEAR(v[q], program_value, tolerance) << e.file << " point " << p + 1 << " quantity " << q;
        }
        ++compared;
    }
    EXPECT_GT(compared, 0) << e.file;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleAgreement,
                         ::testing::Values(Example{Program::pot_const, "pot_const/plate.dat"},
                                           Example{Program::pot_const, "pot_const/l_bracket.dat"},
                                           Example{Program::pot_multi, "pot_multi/two_pipes.dat"},
                                           Example{Program::pot_linear, "pot_linear/exterior_dipole.dat"},
                                           Example{Program::elastic2d, "elastic2d/plate_tension.inp"},
                                           Example{Program::pot_const, "const/square/expcos/fully mixed", 25},
                                           Example{Program::pot_multi, "multi/annulus/log/mixed", 64},
                                           Example{Program::pot_linear, "linear/square/expcos/fully mixed", 20},
                                           Example{Program::elastic2d, "elastic/square/tension", 12},
                                           Example{Program::elastic2d, "elastic/square/shear", 12}));

}  // namespace
