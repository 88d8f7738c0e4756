// Round trips: descriptions whose exact solution is known are prepared,
// solved by the programs, and their interior values compared with the exact
// solution. Each is the discretisation of a verification study (the same
// boundaries, element counts and data at the same points), so the bound is
// the largest error that verification/RESULTS.md shows for that study and
// element count, with 5 % to spare for the order of the equations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

using problem_files::Program;

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string points_text(const std::vector<bem_prepare::Point>& points) {
    std::string s = "[";
    for (const bem_prepare::Point& p : points) {
        s += (s.size() > 1 ? ", [" : "[") + number(p.x) + ", " + number(p.y) + "]";
    }
    return s + "]";
}

std::vector<bem_prepare::Point> polar_points(std::vector<double> radii, std::vector<double> angles) {
    std::vector<bem_prepare::Point> p;
    for (double r : radii)
        for (double a : angles) p.push_back({r * std::cos(a), r * std::sin(a)});
    return p;
}

// The annulus 1 < r < 2: the potential on the outer circle (32 chords), the
// flux on the hole (16), as verification's multi/annulus study at N = 48.
std::string annulus(const std::string& u, const std::string& q, const std::vector<bem_prepare::Point>& interior) {
    return "program = \"pot_multi\"\ntitle = \"Annulus\"\n"
           "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 2\nelements = 32\n"
           "u = \"" +
           u +
           "\"\n"
           "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 1\nelements = 16\n"
           "q = \"" +
           q +
           "\"\n"
           "[interior]\npoints = " +
           points_text(interior) + "\n";
}

// u = ln r: RESULTS.md, annulus, N = 48: interior u 6.86e-3, grad u 1.05e-2.
TEST(RoundTrip, LogarithmOnAnAnnulus) {
    const auto interior = polar_points({1.25, 1.5, 1.75}, {0.3, 2.2, 4.0});
    const Prepared p = prepare(annulus("ln(sqrt(x^2 + y^2))", "(x*nx + y*ny) / (x^2 + y^2)", interior), ".");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    const auto rows = solve(Program::pot_multi, p.file);
    ASSERT_EQ(rows.size(), 48u + interior.size());
    for (std::size_t k = 0; k < interior.size(); ++k) {
        const auto& r = rows[48 + k];
        const double x = interior[k].x, y = interior[k].y, r2 = x * x + y * y;
        EXPECT_NEAR(r[2], 0.5 * std::log(r2), 1.05 * 6.86e-3) << k;
        EXPECT_NEAR(r[3], x / r2, 1.05 * 1.05e-2) << k;
        EXPECT_NEAR(r[4], y / r2, 1.05 * 1.05e-2) << k;
    }
}

// u = x^2 - y^2 on the same disc with a hole. The study's errors are
// relative to the field's size, ln 2 on the annulus; this field reaches 4.
TEST(RoundTrip, HarmonicPolynomialOnADiscWithAHole) {
    const auto interior = polar_points({1.25, 1.5, 1.75}, {0.3, 2.2, 4.0});
    const Prepared p = prepare(annulus("x^2 - y^2", "2*x*nx - 2*y*ny", interior), ".");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    const auto rows = solve(Program::pot_multi, p.file);
    ASSERT_EQ(rows.size(), 48u + interior.size());
    const double bound = 1.05 * 6.86e-3 * 4.0 / std::log(2.0);
    for (std::size_t k = 0; k < interior.size(); ++k) {
        const auto& r = rows[48 + k];
        const double x = interior[k].x, y = interior[k].y;
        EXPECT_NEAR(r[2], x * x - y * y, bound) << k;
    }
}

// Thick cylinder 1 < r < 2 under an internal pressure of 1000, mu = 1,
// nu = 0.3: the exact displacements on the outer circle, the traction of
// the exact stress state on the hole, 16 chords each. RESULTS.md, N = 32:
// interior displacement 1.53e-2 and stress 9.99e-2, both of the load 1000.
TEST(RoundTrip, LameCylinder) {
    const double a = 1000.0 / 3.0, b = 4000.0 / 3.0;  // sigma_r = A - B / r^2
    const auto interior = polar_points({1.4, 1.5, 1.6}, {0.4, 2.5, 4.4});
    const std::string A = number(a), B = number(b), rr = "(x^2+y^2)";
    const std::string text =
        "program = \"elastic2d\"\ntitle = \"Lame cylinder\"\n"
        "[material]\nshear_modulus = 1\npoisson = 0.3\n"
        "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 1\nelements = 16\n"
        "stress = { sxx = \"" +
        A + " + " + B + "/" + rr + " * (1 - 2*x^2/" + rr + ")\", syy = \"" + A + " + " + B + "/" + rr +
        " * (1 - 2*y^2/" + rr + ")\", sxy = \"-2*" + B + "*x*y/" + rr +
        "^2\" }\n"
        "[[boundary]]\n[[boundary.piece]]\ntype = \"circle\"\ncentre = [0, 0]\nradius = 2\nelements = 16\n"
        "ux = \"x * (0.4*" +
        A + " + " + B + "/" + rr + ") / 2\"\nuy = \"y * (0.4*" + A + " + " + B + "/" + rr +
        ") / 2\"\n"
        "[interior]\npoints = " +
        points_text(interior) + "\n";
    const Prepared p = prepare(text, ".");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    const auto rows = solve(Program::elastic2d, p.file);
    const std::size_t n = 32, l = interior.size();
    ASSERT_EQ(rows.size(), n + 2 * l);
    for (std::size_t k = 0; k < l; ++k) {
        const double x = interior[k].x, y = interior[k].y, r2 = x * x + y * y, kk = b / r2;
        const double ur_over_r = (0.4 * a + b / r2) / 2.0;
        EXPECT_NEAR(rows[n + k][2], ur_over_r * x, 1.05 * 1.53e-2 * 1000.0) << k;
        EXPECT_NEAR(rows[n + k][3], ur_over_r * y, 1.05 * 1.53e-2 * 1000.0) << k;
        const auto& s = rows[n + l + k];
        EXPECT_NEAR(s[2], a + kk * (1 - 2 * x * x / r2), 1.05 * 9.99e-2 * 1000.0) << k;
        EXPECT_NEAR(s[3], -2 * kk * x * y / r2, 1.05 * 9.99e-2 * 1000.0) << k;
        EXPECT_NEAR(s[4], a + kk * (1 - 2 * y * y / r2), 1.05 * 9.99e-2 * 1000.0) << k;
    }
}

// Uniform tension 1000 along x on the unit square, 6 elements a side, by
// symmetry on the bottom and left sides; the right and top sides take the
// traction of the stress state (1000 and 0). mu = 1, nu = 0.3: u_x = 350 x,
// u_y = -150 y. RESULTS.md, square tension, N = 24: interior displacement
// 3.28e-3 and stress 7.01e-3 of the load.
TEST(RoundTrip, UniformTensionFromAStressState) {
    const std::string text = R"toml(program = "elastic2d"
title = "Unit square in tension"
[material]
shear_modulus = 1
poisson = 0.3
[[boundary]]
[[boundary.piece]]
type = "line"
from = [0, 0]
to = [1, 0]
elements = 6
tx = 0
uy = 0
[[boundary.piece]]
type = "line"
from = [1, 0]
to = [1, 1]
elements = 6
stress = { sxx = 1000 }
[[boundary.piece]]
type = "line"
from = [1, 1]
to = [0, 1]
elements = 6
stress = { sxx = 1000 }
[[boundary.piece]]
type = "line"
from = [0, 1]
to = [0, 0]
elements = 6
ux = 0
ty = 0
[interior]
points = [[0.25, 0.25], [0.25, 0.5], [0.25, 0.75], [0.5, 0.25], [0.5, 0.5], [0.5, 0.75], [0.75, 0.25],
          [0.75, 0.5], [0.75, 0.75], [0.375, 0.375], [0.375, 0.625], [0.625, 0.375], [0.625, 0.625]]
)toml";
    const Prepared p = prepare(text, ".");
    ASSERT_FALSE(p.refusal.refused) << p.refusal.text;
    const std::size_t n = 24, l = 13;
    // The right side carries (1000, 0), the top (0, 0): sigma . n.
    EXPECT_NE(p.file.find("\n1 1000  1 0\n"), std::string::npos) << p.file;
    const auto rows = solve(Program::elastic2d, p.file);
    ASSERT_EQ(rows.size(), n + 2 * l);
    for (std::size_t k = 0; k < l; ++k) {
        const double x = rows[n + k][0], y = rows[n + k][1];
        EXPECT_NEAR(rows[n + k][2], 350.0 * x, 1.05 * 3.28) << k;
        EXPECT_NEAR(rows[n + k][3], -150.0 * y, 1.05 * 3.28) << k;
        EXPECT_NEAR(rows[n + l + k][2], 1000.0, 1.05 * 7.01) << k;
        EXPECT_NEAR(rows[n + l + k][3], 0.0, 1.05 * 7.01) << k;
        EXPECT_NEAR(rows[n + l + k][4], 0.0, 1.05 * 7.01) << k;
    }
}

}  // namespace
}  // namespace bem_prepare_test
