// What bem_prepare makes of a description, checked on the prepared problem:
// the neighbour rule at joints, grading and element lengths, the element-end
// conditions of pot_linear, interior points kept and dropped, the exterior
// of a single boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/signed_area.hpp"
#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

std::vector<double> lengths(const geometry::Boundary& b) {
    std::vector<double> out;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const geometry::Point a = b[i], e = b[(i + 1) % b.size()];
        out.push_back(std::hypot(e.x - a.x, e.y - a.y));
    }
    return out;
}

// A thin triangle: sides of 10 with one element each meet a side of 0.1.
// Each long side is split by halves towards the short one: 5, 2.5, ...,
// 0.3125, 0.15625, 0.15625 (within 2 of 0.1): 7 elements, 6 added.
TEST(Layout, NeighbourRuleSplitsTheLongElementsAtTheJoint) {
    const Prepared p = prepare(R"toml(program = "pot_linear"
[[boundary]]
[[boundary.piece]]
type = "line"
from = [0, 0]
to = [10, 0]
elements = 1
u = 0
[[boundary.piece]]
type = "line"
from = [10, 0]
to = [10, 0.1]
elements = 1
u = 1
[[boundary.piece]]
type = "line"
from = [10, 0.1]
to = [0, 0]
elements = 1
q = 0
)toml");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    ASSERT_EQ(p.problem.boundaries.size(), 1u);
    const std::vector<double> l = lengths(p.problem.boundaries[0]);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_NEAR(l[0], 5.0, 1e-12);
    EXPECT_NEAR(l[5], 0.15625, 1e-12);
    EXPECT_NEAR(l[6], 0.15625, 1e-12);
    EXPECT_NEAR(l[7], 0.1, 1e-12);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const double next = l[(i + 1) % l.size()];
        EXPECT_LE(std::max(l[i], next), 2.0 * std::min(l[i], next) * (1 + 1e-9)) << i;
    }
    ASSERT_EQ(p.notes.size(), 2u);
    EXPECT_EQ(p.notes[0].line, 3);
    EXPECT_EQ(p.notes[0].text,
              "piece 1 of boundary 1 takes 7 elements instead of 1: 6 at its end, so that elements meeting at a "
              "joint stay within a factor 2 in length");
    EXPECT_EQ(p.notes[1].line, 15);
    // pot_linear: each element end takes its own piece's condition, so the
    // corner (10, 0) has u = 0 before it and u = 1 after it.
    ASSERT_EQ(p.problem.conditions.size(), 30u);
    EXPECT_EQ(p.problem.conditions[13].value, 0.0);  // element 7, second end, at (10, 0)
    EXPECT_EQ(p.problem.conditions[14].value, 1.0);  // element 8, first end, at (10, 0)
    EXPECT_EQ(p.problem.conditions[16].code, 1);     // element 9, the flux side
}

// Element length 0.25 on a side of 2: 8 elements; graded towards both ends
// by 2 over 4 elements: 1, 2, 2, 1 sixths.
TEST(Layout, ElementLengthAndGrading) {
    const Prepared p = prepare(R"toml(program = "pot_const"
[[boundary]]
[[boundary.piece]]
type = "line"
from = [0, 0]
to = [2, 0]
element_length = 0.25
u = "x"
[[boundary.piece]]
type = "line"
from = [2, 0]
to = [2, 1.5]
elements = 4
grade = "both"
ratio = 2
q = "1"
[[boundary.piece]]
type = "line"
from = [2, 1.5]
to = [0, 0]
elements = 9
u = "x"
)toml");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    const std::vector<double> l = lengths(p.problem.boundaries[0]);
    ASSERT_EQ(l.size(), 21u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(l[static_cast<std::size_t>(i)], 0.25, 1e-12);
    EXPECT_NEAR(l[8], 0.25, 1e-12);
    EXPECT_NEAR(l[9], 0.5, 1e-12);
    EXPECT_NEAR(l[10], 0.5, 1e-12);
    EXPECT_NEAR(l[11], 0.25, 1e-12);
    EXPECT_TRUE(p.notes.empty());
    // Constant elements: u = x at the mid-point of the first element.
    EXPECT_DOUBLE_EQ(p.problem.conditions[0].value, 0.125);
}

// A grid over the square [0,2]^2 with a hole of radius 0.5 at (1, 1), margin
// 0.2: the points on the outer sides and the one in the hole are dropped.
TEST(Layout, InteriorGridKeepsThePointsInTheRegion) {
    const Prepared p = prepare(R"toml(program = "pot_multi"
[[boundary]]
[[boundary.piece]]
type = "polygon"
corners = [[0, 0], [2, 0], [2, 2], [0, 2]]
elements = 4
u = 0
[[boundary]]
[[boundary.piece]]
type = "circle"
centre = [1, 1]
radius = 0.5
elements = 12
q = 0
[interior]
margin = 0.2
points = [[0.1, 1], [1.75, 1.75]]
grid = { from = [0, 0], to = [2, 2], nx = 5, ny = 5 }
)toml");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    // List: (0.1, 1) is within 0.2 of the side x = 0. Grid: 25 points, the 16
    // on the sides and the centre go; (1, 0.5) and the like lie on the hole.
    const std::vector<geometry::Point> want = {{1.75, 1.75}, {0.5, 0.5}, {1.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}};
    ASSERT_EQ(p.problem.interior.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_DOUBLE_EQ(p.problem.interior[k].x, want[k].x) << k;
        EXPECT_DOUBLE_EQ(p.problem.interior[k].y, want[k].y) << k;
    }
    ASSERT_EQ(p.notes.size(), 2u);
    EXPECT_EQ(p.notes[0].text,
              "the list of interior points keeps 1 of 2 points; dropped as outside the region or within 0.2 of the "
              "boundary: (0.1, 1)");
    EXPECT_EQ(p.notes[1].line, 18);
    // 21 dropped: the first ten named (the rows y = 0 and 0.5: the sides, and
    // (1, 0.5) within 0.2 of the hole), the rest counted.
    EXPECT_EQ(p.notes[1].text,
              "the interior grid keeps 4 of 25 points; dropped as outside the region or within 0.2 of the boundary: "
              "(0, 0) (0.5, 0) (1, 0) (1.5, 0) (2, 0) (0, 0.5) (1, 0.5) (2, 0.5) (0, 1) (0.5, 1) and 11 more");
}

// exterior = true: the region outside a polygon listed anticlockwise; the
// tool lists it clockwise, and keeps the points outside.
TEST(Layout, ExteriorOfOneBoundary) {
    const Prepared p = prepare(R"toml(program = "pot_linear"
exterior = true
[[boundary]]
[[boundary.piece]]
type = "polygon"
corners = [[-1, -1], [1, -1], [1, 1], [-1, 1]]
elements = 2
u = "x/(x^2+y^2)"
[interior]
points = [[0, 0], [2.5, 0.3], [0, 3]]
)toml");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    EXPECT_DOUBLE_EQ(geometry::signed_area(p.problem.boundaries[0]), -4.0);
    ASSERT_EQ(p.problem.interior.size(), 2u);
    EXPECT_DOUBLE_EQ(p.problem.interior[0].x, 2.5);
    const auto rows = solve(problem_files::Program::pot_linear, p.file);
    ASSERT_EQ(rows.size(), 8u + 2u);
    // The dipole x / r^2; RESULTS.md has 1.44e-2 for this square at 8 elements (fully mixed data).
    EXPECT_NEAR(rows[8][2], 2.5 / (2.5 * 2.5 + 0.09), 2e-2);
}

}  // namespace
}  // namespace bem_prepare_test
