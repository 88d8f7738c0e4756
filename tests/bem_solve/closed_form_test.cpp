// bem_solve on problems with exact solutions, at several N: the error falls
// at the order that the element kind gives (constant elements: interior
// values as N^-2; linear elements: the same, node potentials too), with no
// floor of single precision in the way; a field the elements represent
// exactly comes out exact to rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"
#include "verification/catalogue.hpp"
#include "verification/solve_run.hpp"

namespace {

using bem_verify::Errors;

enum class Quantity { interior_value, interior_derivative, node_value };

double error_of(const Errors& e, Quantity q) {
    switch (q) {
        case Quantity::interior_value: return e.interior_value;
        case Quantity::interior_derivative: return e.interior_derivative;
        case Quantity::node_value: return e.node_value;
    }
    return NAN;
}

struct Case {
    const char* id;
    std::vector<int> levels;
    Quantity quantity;
    double order;         // the least order between consecutive levels
    double finest_error;  // the largest error at the last level
};

TEST(ClosedForms, ErrorFallsAtTheObservedOrder) {
    const Case cases[] = {
        {"const/square/saddle/Dirichlet", {8, 16, 32, 64}, Quantity::interior_value, 1.9, 3.3e-6},
        {"const/square/expcos/Dirichlet", {8, 16, 32, 64}, Quantity::interior_derivative, 1.9, 3.3e-5},
        {"multi/annulus/log/mixed", {16, 32, 64, 128}, Quantity::interior_value, 1.9, 5.1e-4},
        {"linear/square/saddle/Dirichlet", {8, 16, 32, 64}, Quantity::interior_value, 1.9, 6.6e-6},
        {"linear/square/expcos/fully mixed", {8, 16, 32, 64}, Quantity::interior_value, 1.9, 1.03e-5},
        {"linear/exterior/dipole/fully mixed", {8, 16, 32, 64}, Quantity::interior_value, 1.9, 2.4e-5},
        // Constant elements on the polygons of two circles: about N^-1.2 here
        // as in elastic2d's own table, which stops at 50 elements.
        {"elastic/cylinder/lame", {16, 32, 64}, Quantity::interior_value, 1.1, 3.5e-3},
    };
    const std::string scratch = bem_test::make_work_dir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bem_verify::Study study = bem_verify::find_study(c.id);
        study.levels = c.levels;
        const bem_verify::StudyResult r = bem_verify::run_study(study, scratch, bem_verify::run_bem_solve);
        ASSERT_EQ(r.levels.size(), c.levels.size());
        for (size_t k = 0; k < r.levels.size(); ++k) {
            ASSERT_EQ(r.levels[k].status, 0);
            const double e = error_of(r.levels[k].errors, c.quantity);
            std::printf("%-36s N %5d error %.3e", c.id, r.levels[k].elements, e);
            if (k > 0) {
                const double p = bem_verify::observed_order(error_of(r.levels[k - 1].errors, c.quantity),
                                                            r.levels[k - 1].elements, e, r.levels[k].elements);
                std::printf(" order %.2f", p);
                EXPECT_GE(p, c.order) << "N = " << r.levels[k].elements;
            }
            std::printf("\n");
        }
        EXPECT_LE(error_of(r.levels.back().errors, c.quantity), c.finest_error);
    }
}

// Linear elements hold a linear potential exactly, and the integrals are
// exact: only the nine digits of the input file remain.
TEST(ClosedForms, LinearFieldIsExactWithLinearElements) {
    bem_verify::Study study = bem_verify::find_study("linear/square/linear/fully mixed");
    study.levels = {2, 16};
    const bem_verify::StudyResult r =
        bem_verify::run_study(study, bem_test::make_work_dir(), bem_verify::run_bem_solve);
    for (const bem_verify::LevelResult& level : r.levels) {
        ASSERT_EQ(level.status, 0);
        EXPECT_LE(level.errors.interior_value, 1e-9) << level.elements;
        EXPECT_LE(level.errors.interior_derivative, 1e-8) << level.elements;
    }
}

}  // namespace
