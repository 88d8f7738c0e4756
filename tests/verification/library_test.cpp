// The verification library's own pieces against hand calculations and
// closed-form values: exact fields, input texts, report rows, orders.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "verification/catalogue.hpp"
#include "verification/exact_fields.hpp"
#include "verification/input_files.hpp"
#include "verification/report_reader.hpp"
#include "verification/study.hpp"

namespace bem_verify {
namespace {

// Every potential is harmonic and its gradient is the derivative of u:
// central differences at a point where each field is smooth.
TEST(ExactFields, PotentialsAreHarmonicWithMatchingGradients) {
    struct Case {
        PotentialField f;
        Point at;
    };
    const Case cases[] = {{saddle(), {0.3, 0.7}},
                          {exp_cos(), {0.3, 0.7}},
                          {log_radius({0.1, -0.2}), {1.3, 0.4}},
                          {source_sink({-1, 0}, {1, 0}), {0.2, 0.9}},
                          {dipole(), {1.5, -0.7}},
                          {reentrant_corner({0.5, 0.5}), {0.2, 0.3}}};
    const double h = 1e-4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f.formula);
        auto u = [&](double dx, double dy) { return c.f.u({c.at.x + dx, c.at.y + dy}); };
        const double laplacian = (u(h, 0) + u(-h, 0) + u(0, h) + u(0, -h) - 4.0 * u(0, 0)) / (h * h);
        EXPECT_NEAR(laplacian, 0.0, 1e-4);
        const Point g = c.f.grad(c.at);
        EXPECT_NEAR(g.x, (u(h, 0) - u(-h, 0)) / (2 * h), 1e-7);
        EXPECT_NEAR(g.y, (u(0, h) - u(0, -h)) / (2 * h), 1e-7);
    }
}

TEST(ExactFields, CornerFunctionVanishesOnBothSidesOfTheCorner) {
    const PotentialField f = reentrant_corner({0.5, 0.5});
    EXPECT_NEAR(f.u({0.5, 0.9}), 0.0, 1e-15);  // the side above the corner
    EXPECT_NEAR(f.u({0.9, 0.5}), 0.0, 1e-12);  // the side to its right
    // Opposite the removed quadrant, phi = 3 pi / 4: r^(2/3) sin(pi / 2).
    const double r = 0.2 * std::sqrt(2.0);
    EXPECT_NEAR(f.u({0.3, 0.3}), std::pow(r, 2.0 / 3.0), 1e-12);
}

TEST(ExactFields, LameCylinderCarriesThePressureAndAFreeOuterSurface) {
    const double p = 7.0;
    const ElasticField f = lame_cylinder(1.0, 2.0, p, 3.0, 0.3);
    // Inner surface at angle 30 degrees: outward normal of the body points to the axis.
    const Point e{std::cos(std::numbers::pi / 6), std::sin(std::numbers::pi / 6)};
    const Point t_in = traction(f.stress(e), {-e.x, -e.y});
    EXPECT_NEAR(t_in.x, p * e.x, 1e-12);
    EXPECT_NEAR(t_in.y, p * e.y, 1e-12);
    const Point t_out = traction(f.stress({2 * e.x, 2 * e.y}), e);
    EXPECT_NEAR(t_out.x, 0.0, 1e-12);
    EXPECT_NEAR(t_out.y, 0.0, 1e-12);
    // Plane strain, mu = 3, nu = 0.3: A = 7/3, B = 28/3; u_r(1) = ((0.4) A + B) / 6.
    const Point u = f.displacement({1.0, 0.0});
    EXPECT_NEAR(u.x, (0.4 * 7.0 / 3.0 + 28.0 / 3.0) / 6.0, 1e-12);
    EXPECT_NEAR(u.y, 0.0, 1e-15);
}

TEST(ExactFields, KirschHoleHasItsClassicalValues) {
    const ElasticField f = kirsch_hole(1.0, 10.0);
    EXPECT_NEAR(f.stress({0.0, 1.0}).xx, 30.0, 1e-12);   // three times the load at the top of the hole
    EXPECT_NEAR(f.stress({1.0, 0.0}).yy, -10.0, 1e-12);  // minus the load at its side
    const Stress far = f.stress({300.0, 400.0});
    EXPECT_NEAR(far.xx, 10.0, 1e-3);
    EXPECT_NEAR(far.xy, 0.0, 1e-3);
    EXPECT_NEAR(far.yy, 0.0, 1e-3);
    // Free hole surface at 40 degrees.
    const double a = 40.0 * std::numbers::pi / 180.0;
    const Point t = traction(f.stress({std::cos(a), std::sin(a)}), {-std::cos(a), -std::sin(a)});
    EXPECT_NEAR(t.x, 0.0, 1e-12);
    EXPECT_NEAR(t.y, 0.0, 1e-12);
}

TEST(ExactFields, UniformStressDisplacementHasThePlaneStrainStrains) {
    // sigma_x = 10, mu = 2, nu = 0.25: e_x = (10 - 2.5) / 4, e_y = -2.5 / 4.
    const ElasticField f = uniform_stress({10.0, 0.0, 0.0}, 2.0, 0.25);
    const Point u = f.displacement({2.0, 4.0});
    EXPECT_DOUBLE_EQ(u.x, 2.0 * 7.5 / 4.0);
    EXPECT_DOUBLE_EQ(u.y, 4.0 * -2.5 / 4.0);
    const ElasticField s = uniform_stress({0.0, 6.0, 0.0}, 2.0, 0.25);
    EXPECT_DOUBLE_EQ(s.displacement({1.0, 2.0}).x, 2.0 * 1.5);  // tau y / (2 mu)
    EXPECT_DOUBLE_EQ(s.displacement({1.0, 2.0}).y, 1.0 * 1.5);
}

// The whole file of a four-element square, worked by hand: u = x^2 - y^2
// at the mid-points (0.5,0), (1,0.5), (0.5,1), (0,0.5).
TEST(InputFiles, ConstantElementFileOfASquare) {
    PotentialProblem p;
    p.title = "Square";
    p.boundaries = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    p.flux_prescribed = [](const Element& e, int) { return e.index == 1; };
    p.interior = {{0.5, 0.5}};
    p.exact = saddle();
    p.amplitude = 1.0;
    // Node 2 has the flux: du/dx = 2 on the side x = 1.
    EXPECT_EQ(constant_element_input(p, false),
              "Square\n4 1\n0 0\n1 0\n1 1\n0 1\n0 0.25\n1 2\n0 -0.75\n0 -0.25\n0.5 0.5\n");
    EXPECT_EQ(constant_element_input(p, true).substr(0, 15), "Square\n4 1 1\n4\n");
}

TEST(InputFiles, LinearElementFileGivesBothEnds) {
    PotentialProblem p;
    p.title = "Triangle";
    p.boundaries = {{{0, 0}, {2, 0}, {0, 2}}};
    p.flux_prescribed = [](const Element&, int end) { return end == 1; };
    p.exact = saddle();
    p.amplitude = 1.0;
    // Element 1 (0,0)->(2,0): u(0,0) = 0, flux -du/dy at (2,0) = 0.
    // Element 2 (2,0)->(0,2), normal (1,1)/sqrt2: u = 4; flux at (0,2) = (0 - 2 * 2) / sqrt2.
    // Element 3 (0,2)->(0,0), normal (-1,0): u = -4; flux at (0,0) = 0.
    EXPECT_EQ(linear_element_input(p), "Triangle\n3 0\n0 0\n2 0\n0 2\n0 0  1 0\n0 4  1 -2.82842712\n0 -4  1 0\n");
}

TEST(InputFiles, ElasticFileHasFiveLastNodes) {
    ElasticProblem p;
    p.title = "Two squares";
    p.boundaries = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}};
    p.traction_prescribed = [](const Element&, int) { return true; };
    p.poisson = 0.25;
    p.exact = uniform_stress({1.0, 0.0, 0.0}, 1.0, 0.25);
    const std::string text = elastic_input(p);
    EXPECT_EQ(text.substr(0, text.find("0 0\n")), "Two squares\n8 0 2\n4 8 8 8 8\n1 0.25\n");
    // Node 1, bottom side: traction sigma . (0,-1) = (0, 0); node 2, right side: (1, 0).
    EXPECT_NE(text.find("\n1 0  1 0\n1 1  1 0\n"), std::string::npos);
}

TEST(ReportReader, RowsOfAllFourReportShapes) {
    const std::string report =
        "Title\nPoint    X          Y\n 1     0.0000     1.0000 \n"
        "(    0.5000,     0.0000)     0.2500    -0.0012\n"
        "(    0.5000,    0.5000) \t     0.0082 \t    -0.0025\n"
        "(    1.0000,    1.0000)\t     9.9685 \t      0.0000 \t   -1.6745\n"
        "(123456.0000, -0.5000)     2.0000     3.0000  -4.0000\n";
    const auto rows = result_rows(report);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<double>{0.5, 0.0, 0.25, -0.0012}));
    EXPECT_EQ(rows[1], (std::vector<double>{0.5, 0.5, 0.0082, -0.0025}));
    EXPECT_EQ(rows[2], (std::vector<double>{1.0, 1.0, 9.9685, 0.0, -1.6745}));
    EXPECT_EQ(rows[3], (std::vector<double>{123456.0, -0.5, 2.0, 3.0, -4.0}));
}

TEST(ReportReader, ConstantElementErrorsSeparateNodesFromInteriorPoints) {
    PotentialProblem p;
    p.boundaries = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    p.flux_prescribed = [](const Element& e, int) { return e.index == 1; };
    p.interior = {{0.5, 0.5}};
    p.exact = saddle();
    p.amplitude = 10.0;
    // Exact at the nodes (times 10): q = 0, u = 7.5, q = -20, q = 0; interior u = 0, grad (1, -1).
    const std::string report =
        "(0.5, 0.0) 2.5 0.1\n(1.0, 0.5) 7.7 20.0\n(0.5, 1.0) -7.5 -20.0\n(0.0, 0.5) -2.5 0.0\n"
        "(0.5, 0.5) 0.03 10.0 -9.0\n";
    const Errors e = constant_element_errors(p, report);
    EXPECT_NEAR(e.node_value, 0.02, 1e-12);
    EXPECT_NEAR(e.corner_flux, 0.01, 1e-12);  // every element of a four-element square ends at a corner
    EXPECT_TRUE(std::isnan(e.node_flux));
    EXPECT_NEAR(e.interior_value, 0.003, 1e-12);
    EXPECT_NEAR(e.interior_derivative, 0.1, 1e-12);
    EXPECT_THROW(constant_element_errors(p, "(0.5, 0.0) 2.5 0.1\n"), std::runtime_error);
}

TEST(Study, ObservedOrderByHand) {
    EXPECT_DOUBLE_EQ(observed_order(1e-2, 10, 2.5e-3, 20), 2.0);
    EXPECT_NEAR(observed_order(8e-3, 16, 1e-3, 64), 1.5, 1e-12);
    EXPECT_TRUE(std::isnan(observed_order(kNotMeasured, 10, 1e-3, 20)));
    EXPECT_TRUE(std::isnan(observed_order(1e-3, 50, 1e-3, 50)));
}

// Every study stays within its program's capacities: 100 elements for the
// constant-element potential programs, 80 for linear elements, 50 for
// elastic2d, 20 interior points, 5 boundaries.
TEST(Catalogue, EveryStudyFitsItsProgram) {
    for (const Study& s : all_studies()) {
        SCOPED_TRACE(s.id);
        for (int level : s.levels) {
            const std::vector<Boundary>& b =
                s.program == Program::elastic2d ? s.elastic(level).boundaries : s.potential(level).boundaries;
            const std::size_t l =
                s.program == Program::elastic2d ? s.elastic(level).interior.size() : s.potential(level).interior.size();
            const std::size_t n = elements_of(b).size();
            const std::size_t cap = s.program == Program::elastic2d ? 50 : s.program == Program::pot_linear ? 80 : 100;
            EXPECT_LE(n, cap);
            EXPECT_LE(l, 20u);
            EXPECT_LE(b.size(), s.program == Program::pot_const || s.program == Program::pot_linear ? 1u : 5u);
        }
    }
}

}  // namespace
}  // namespace bem_verify
