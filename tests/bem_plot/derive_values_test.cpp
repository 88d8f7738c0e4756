// The quantities the pictures draw, against hand calculations.
#include "bem_plot/derive_values.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bem_plot::InteriorResult;

TEST(VonMises, PlaneStrainHandCases) {
    struct Case {
        const char* name;
        double sx, txy, sy, nu, expected;
    };
    // Tension 100 with nu 0.25: sz = 25, 0.5 (100^2 + 25^2 + 75^2) = 8125.
    // Pure shear 50: sqrt(3) 50. Equal biaxial 10 with nu 0.5: sz = 10, no
    // deviator at all. Tension 100 with nu 0: the uniaxial value.
    const Case cases[] = {
        {"tension", 100.0, 0.0, 0.0, 0.25, std::sqrt(8125.0)},
        {"shear", 0.0, 50.0, 0.0, 0.3, 50.0 * std::sqrt(3.0)},
        {"hydrostatic", 10.0, 0.0, 10.0, 0.5, 0.0},
        {"uniaxial", -100.0, 0.0, 0.0, 0.0, 100.0},
    };
    for (const Case& c : cases) {
        InteriorResult p;
        p.sx = c.sx;
        p.txy = c.txy;
        p.sy = c.sy;
        EXPECT_NEAR(bem_plot::von_mises(p, c.nu), c.expected, 1e-9) << c.name;
    }
}

// A unit square listed counterclockwise, constant elements, one boundary.
bem_plot::Report square(bem_plot::Program program) {
    bem_plot::Report r;
    r.program = program;
    r.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int j = 0; j < 4; ++j) r.elements.push_back({j, (j + 1) % 4, 0});
    r.nodes.resize(4);
    return r;
}

TEST(ElementNormal, PointsToTheRightOfTheDirection) {
    const bem_plot::Report r = square(bem_plot::Program::pot_const);
    const double expected[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (size_t e = 0; e < 4; ++e) {
        const bem_plot::Point n = bem_plot::element_normal(r, e);
        EXPECT_NEAR(n.x, expected[e][0], 1e-12) << e;
        EXPECT_NEAR(n.y, expected[e][1], 1e-12) << e;
    }
}

TEST(NodeKind, FromTheCodesOfEachProgram) {
    bem_plot::Report c = square(bem_plot::Program::pot_multi);
    c.conditions = {{0, 1.0}, {1, 0.0}, {-1, 2.0}, {2, 0.0}};  // any code above 0 gives the flux
    EXPECT_EQ(bem_plot::node_kind(c, 0), "potential");
    EXPECT_EQ(bem_plot::node_kind(c, 1), "flux");
    EXPECT_EQ(bem_plot::node_kind(c, 2), "potential");
    EXPECT_EQ(bem_plot::node_kind(c, 3), "flux");

    // pot_linear: node 1 meets the second end of element 4 and the first of element 1.
    bem_plot::Report l = square(bem_plot::Program::pot_linear);
    l.conditions = {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(bem_plot::node_kind(l, 0), "potential");  // ends 8 (u) and 1 (u)
    EXPECT_EQ(bem_plot::node_kind(l, 1), "flux");       // ends 2 (q) and 3 (q)
    EXPECT_EQ(bem_plot::node_kind(l, 2), "mixed");      // ends 4 (q) and 5 (u)
    EXPECT_EQ((bem_plot::prescribed_at(l, 2)), (std::vector<bool>{true, true, false}));

    bem_plot::Report e = square(bem_plot::Program::elastic2d);
    e.conditions = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}};
    EXPECT_EQ(bem_plot::node_kind(e, 0), "displacement");
    EXPECT_EQ(bem_plot::node_kind(e, 1), "traction");
    EXPECT_EQ(bem_plot::node_kind(e, 2), "displacement-x traction-y");
    EXPECT_EQ(bem_plot::node_kind(e, 3), "traction-x displacement-y");
    EXPECT_EQ((bem_plot::prescribed_at(e, 2)), (std::vector<bool>{true, false, false, true}));
}

TEST(EndDisplacement, IsTheMeanOfTheTwoNodesBeside) {
    bem_plot::Report r = square(bem_plot::Program::elastic2d);
    for (size_t i = 0; i < 4; ++i) {
        r.nodes[i].ux = static_cast<double>(i + 1);
        r.nodes[i].uy = -2.0 * static_cast<double>(i + 1);
    }
    // Point 1 lies between node 4 (element 4 ends there) and node 1.
    const bem_plot::Point d = bem_plot::end_displacement(r, 0);
    EXPECT_DOUBLE_EQ(d.x, 2.5);
    EXPECT_DOUBLE_EQ(d.y, -5.0);
    const bem_plot::Point d3 = bem_plot::end_displacement(r, 2);
    EXPECT_DOUBLE_EQ(d3.x, 2.5);
}

}  // namespace
