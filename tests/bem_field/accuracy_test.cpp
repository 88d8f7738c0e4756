// Near the boundary: with the closed-form and adaptive integrals the error
// of u (and of the displacements) stays at the size of the boundary
// solution's own error down to 1e-4 of an element length, where the
// interior stage's four-point rule loses the value; the gradient and the
// stresses stay bounded over the middle of an element and grow only at the
// jump between two constant elements. Exact values from closed forms.
#include <gtest/gtest.h>

#include "tests/bem_field/accuracy_study.hpp"
#include "tests/support/program_runner.hpp"

namespace {

using bem_field_test::AccuracyCase;
using bem_field_test::DistanceRow;

const std::vector<AccuracyCase>& cases() {
    static const std::vector<AccuracyCase> c = bem_field_test::accuracy_cases(bem_test::make_work_dir());
    return c;
}

const DistanceRow& row_at(const AccuracyCase& c, double distance) {
    for (const DistanceRow& r : c.rows)
        if (r.distance == distance) return r;
    ADD_FAILURE() << c.name << ": no row at " << distance;
    return c.rows.front();
}

bool is_mid_point(const AccuracyCase& c) { return c.name.find("mid-point") != std::string::npos; }

// What the boundary solution's value misses beside its error at the foot:
// the program's four-point assembly, whose equations the exact integrals
// satisfy only to about 1e-5 of the amplitude.
constexpr double kAssemblyError = 3e-5;

TEST(NearBoundaryAccuracy, ValueStaysAtTheBoundarySolutionsErrorDownToATenThousandthOfAnElement) {
    ASSERT_EQ(cases().size(), 13u);
    for (const AccuracyCase& c : cases()) {
        // Nearer than 1e-3 of an element, where the value has not yet moved
        // from its boundary limit by the gradient's own error times the distance.
        for (const DistanceRow& r : c.rows) {
            if (r.distance > 1e-3) continue;
            EXPECT_LE(r.field_value, 1.1 * c.boundary_error + kAssemblyError) << c.name << " at " << r.distance;
        }
    }
}

TEST(NearBoundaryAccuracy, FourPointRuleLosesTheValueWhereTheBoundaryValueIsExact) {
    int checked = 0;
    for (const AccuracyCase& c : cases()) {
        if (c.boundary_error > 1e-3) continue;
        const DistanceRow& r = row_at(c, 0.01);
        EXPECT_GT(r.stage_value, 20.0 * r.field_value) << c.name;
        EXPECT_GT(r.stage_value, 1e-2) << c.name;
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST(NearBoundaryAccuracy, GradientAndStressStayBoundedOverTheMiddleOfAnElement) {
    for (const AccuracyCase& c : cases()) {
        if (!is_mid_point(c)) continue;
        const double at_tenth = row_at(c, 0.1).field_gradient;
        EXPECT_LE(row_at(c, 1e-4).field_gradient, 3.0 * at_tenth + 0.05) << c.name;
        EXPECT_LT(row_at(c, 1e-4).field_gradient, row_at(c, 1e-4).stage_gradient) << c.name;
    }
}

TEST(NearBoundaryAccuracy, GradientGrowsAtTheJumpBetweenTwoConstantElements) {
    for (const AccuracyCase& c : cases()) {
        if (c.name.find("element end") == std::string::npos) continue;
        EXPECT_GT(row_at(c, 1e-3).field_gradient, 10.0 * row_at(c, 0.1).field_gradient) << c.name;
        return;
    }
    FAIL() << "no element-end case";
}

TEST(NearBoundaryAccuracy, FarFromTheBoundaryBothRulesAgree) {
    for (const AccuracyCase& c : cases()) {
        const DistanceRow& r = c.rows.front();
        if (r.distance < 3.0) continue;
        EXPECT_NEAR(r.field_value, r.stage_value, 1e-5) << c.name;
    }
}

}  // namespace
