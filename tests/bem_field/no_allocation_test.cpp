// The loop over the elements allocates nothing, for every family, at a far
// point and at one 1e-5 of an element from the boundary (where the elastic
// subdivision runs deepest); nor does the inside test.
#include <gtest/gtest.h>

#include <string>

#include "bem_field/element_table.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/solve_boundary.hpp"
#include "tests/support/allocation_counter.hpp"

namespace {

using problem_files::Program;

TEST(NoAllocation, EvaluatingAPointAllocatesNothing) {
    struct Case {
        Program program;
        const char* file;
        double far_x, far_y, near_x, near_y;  // the near point 1e-5 inside the side x = 0 (x = 10 for the plate)
    };
    const Case cases[] = {{Program::pot_const, "pot_const/plate.dat", 1.0, 0.5, 1e-5, 0.375},
                          {Program::pot_linear, "pot_linear/square_u_x.dat", 1.0, 1.0, 1e-5, 0.75},
                          {Program::elastic2d, "elastic2d/plate_tension.inp", 5.0, 5.0, 10.0 - 1.25e-4, 5.625}};
    for (const Case& c : cases) {
        bem_field::SolvedBoundary b;
        ASSERT_EQ(bem_field::solve_boundary(c.program, std::string(BEM_EXAMPLES_DIR) + "/" + c.file, b), 0);
        const bem_field::ElementTable t = bem_field::build_element_table(b);
        const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(1000.0, 0.3);
        double out[6];
        const long before = bem_test::allocation_count();
        for (const auto& [x, y] : {std::pair{c.far_x, c.far_y}, std::pair{c.near_x, c.near_y}}) {
            EXPECT_EQ(bem_field::inside_test(t, b.exterior, x, y).kind, bem_field::PointKind::inside) << c.file;
            bem_field::evaluate_point(b, t, m, x, y, out);
        }
        EXPECT_EQ(bem_test::allocation_count(), before) << c.file;
    }
}

}  // namespace
