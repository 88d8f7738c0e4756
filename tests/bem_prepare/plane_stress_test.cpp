// [material] plane = "stress": the input file holds the equivalent
// plane-strain problem, and elastic2d's report is then the plane-stress
// answer, shown on the Lame tube against its closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/bem_prepare/prepared.hpp"

namespace bem_prepare_test {
namespace {

// A quarter of a tube a = 1 < r < b = 2 under an inner pressure p = 100,
// symmetry on the axes; lines 1-9 hold the program, title and material.
std::string quarter_tube(const std::string& plane_line, const std::string& title = "Lame tube") {
    return "program = \"elastic2d\"\ntitle = \"" + title + "\"\n[material]\nshear_modulus = 100\npoisson = 0.3\n" +
           plane_line +
           "\n\n\n"
           "[[boundary]]\n"
           "[[boundary.piece]]\ntype = \"line\"\nfrom = [1, 0]\nto = [2, 0]\nelements = 8\nuy = 0\ntx = 0\n"
           "[[boundary.piece]]\ntype = \"arc\"\ncentre = [0, 0]\nradius = 2\nstart = 0\nend = 90\n"
           "elements = 16\ntx = 0\nty = 0\n"
           "[[boundary.piece]]\ntype = \"line\"\nfrom = [0, 2]\nto = [0, 1]\nelements = 8\nux = 0\nty = 0\n"
           "[[boundary.piece]]\ntype = \"arc\"\ncentre = [0, 0]\nradius = 1\nstart = 90\nend = 0\n"
           "elements = 12\nstress = { sxx = -100, syy = -100 }\n"
           "[interior]\npoints = [[0.8838834765, 0.8838834765], [1.0606601718, 1.0606601718], "
           "[1.2374368671, 1.2374368671]]\n";
}

std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

TEST(PlaneStress, TheFileHoldsTheEquivalentPlaneStrainProblem) {
    const Prepared strain = prepare(quarter_tube(""));
    const Prepared strain_named = prepare(quarter_tube("plane = \"strain\""));
    const Prepared stress = prepare(quarter_tube("plane = \"stress\""));
    ASSERT_FALSE(strain.refusal.refused) << strain.refusal.text;
    ASSERT_FALSE(stress.refusal.refused) << stress.refusal.text;
    EXPECT_EQ(strain.file, strain_named.file);
    EXPECT_EQ(first_line(strain.file), "Lame tube");
    EXPECT_EQ(first_line(stress.file), "Lame tube [plane stress]");
    // nu / (1 + nu) = 0.3 / 1.3, the shear modulus unchanged.
    EXPECT_NE(stress.file.find("100 0.230769231\n"), std::string::npos) << stress.file;
    ASSERT_EQ(stress.notes.size(), strain.notes.size() + 1);
    EXPECT_EQ(stress.notes.front().line, 6);
    EXPECT_NE(stress.notes.front().text.find("nu/(1 + nu) = 0.230769231 for nu = 0.3"), std::string::npos);
}

TEST(PlaneStress, RefusedOnTheirLines) {
    const Prepared bad = prepare(quarter_tube("plane = \"membrane\""));
    EXPECT_TRUE(bad.refusal.refused);
    EXPECT_EQ(bad.refusal.line, 6);
    EXPECT_STREQ(bad.refusal.text, "expected plane = \"strain\" or \"stress\"");
    // The mark must fit within the 99 characters of the title line.
    const Prepared long_title = prepare(quarter_tube("plane = \"stress\"", std::string(90, 't')));
    EXPECT_TRUE(long_title.refusal.refused);
    EXPECT_EQ(long_title.refusal.line, 2);
    EXPECT_NE(std::string(long_title.refusal.text).find("at most 84 characters"), std::string::npos)
        << long_title.refusal.text;
    EXPECT_FALSE(prepare(quarter_tube("plane = \"stress\"", std::string(84, 't'))).refusal.refused);
}

// Lame: sigma_r = A - B / r^2, sigma_theta = A + B / r^2 with A = p a^2 /
// (b^2 - a^2), B = p a^2 b^2 / (b^2 - a^2), in both states; the radial
// displacement is (1 + nu)/E ((1 - 2 nu) A r + B / r) in plane strain and
// ((1 - nu) A r + (1 + nu) B / r) / E in plane stress, E = 2 G (1 + nu).
TEST(PlaneStress, TheLameTubeHasThePlaneStressDisplacementsAndTheSameStresses) {
    const double p = 100.0, a = 1.0, b = 2.0, g = 100.0, nu = 0.3, e = 2.0 * g * (1.0 + nu);
    const double big_a = p * a * a / (b * b - a * a), big_b = p * a * a * b * b / (b * b - a * a);
    const Prepared strain = prepare(quarter_tube(""));
    const Prepared stress = prepare(quarter_tube("plane = \"stress\""));
    const auto strain_rows = solve(problem_files::Program::elastic2d, strain.file);
    const auto stress_rows = solve(problem_files::Program::elastic2d, stress.file);
    ASSERT_EQ(strain_rows.size(), stress_rows.size());
    // The last six rows: three interior displacements (x, y, ux, uy), then
    // three interior stresses (x, y, sxx, sxy, syy).
    const std::size_t n = stress_rows.size();
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<double>& d = stress_rows[n - 6 + k];
        const std::vector<double>& d_strain = strain_rows[n - 6 + k];
        const double r = std::hypot(d[0], d[1]);
        const double ur = (d[2] * d[0] + d[3] * d[1]) / r;
        const double ur_strain = (d_strain[2] * d[0] + d_strain[3] * d[1]) / r;
        const double exact_stress = ((1.0 - nu) * big_a * r + (1.0 + nu) * big_b / r) / e;
        const double exact_strain = (1.0 + nu) / e * ((1.0 - 2.0 * nu) * big_a * r + big_b / r);
        EXPECT_NEAR(ur, exact_stress, 0.005 * exact_stress) << "r = " << r;
        EXPECT_NEAR(ur_strain, exact_strain, 0.005 * exact_strain) << "r = " << r;
        EXPECT_GT(std::abs(exact_stress - exact_strain), 0.04 * exact_strain);  // the states are apart
        const std::vector<double>& s = stress_rows[n - 3 + k];
        // On the diagonal sigma_x = sigma_y = (sigma_r + sigma_theta) / 2 = A.
        EXPECT_NEAR(s[2], big_a, 0.03 * big_a);
        EXPECT_NEAR(s[4], big_a, 0.03 * big_a);
        EXPECT_NEAR(s[2], strain_rows[n - 3 + k][2], 0.02 * big_a);
    }
}

// Kirsch: a hole of radius 1 in a plate under a remote tension S = 100 along
// x. The quarter [0, 4]^2 outside the hole is loaded on its far sides by the
// tractions of the exact field itself, so that the exact solution of the
// quarter is Kirsch's (stresses alike in both states), with displacements
// (kappa = 3 - 4 nu in plane strain, (3 - nu) / (1 + nu) in plane stress)
//   u_r = S / 8G ((kappa - 1) r + 2 a^2 / r + (2 r + 2 (kappa + 1) a^2 / r - 2 a^4 / r^3) cos 2t),
//   u_t = -S / 4G (r + (kappa - 1) a^2 / r + a^4 / r^3) sin 2t.
std::string kirsch_quarter(const std::string& plane) {
    const std::string r2 = "(x^2+y^2)", c2 = "((x^2-y^2)/" + r2 + ")", s2 = "(2*x*y/" + r2 + ")";
    const std::string c4 = "(" + c2 + "^2-" + s2 + "^2)", s4 = "(2*" + s2 + "*" + c2 + ")";
    const std::string k2 = "(1/" + r2 + ")", k4 = "(1/" + r2 + "^2)";
    const std::string stress = "stress = { sxx = \"100*(1-" + k2 + "*(1.5*" + c2 + "+" + c4 + ")+1.5*" + k4 + "*" + c4 +
                               ")\", syy = \"100*(-" + k2 + "*(0.5*" + c2 + "-" + c4 + ")-1.5*" + k4 + "*" + c4 +
                               ")\", sxy = \"100*(-" + k2 + "*(0.5*" + s2 + "+" + s4 + ")+1.5*" + k4 + "*" + s4 +
                               ")\" }\n";
    return "program = \"elastic2d\"\ntitle = \"Kirsch quarter\"\n[material]\nshear_modulus = 1000\npoisson = 0.3\n"
           "plane = \"" +
           plane +
           "\"\n[[boundary]]\n"
           "[[boundary.piece]]\ntype = \"line\"\nfrom = [1, 0]\nto = [4, 0]\nelements = 8\ngrade = \"start\"\n"
           "ratio = 1.3\nuy = 0\ntx = 0\n"
           "[[boundary.piece]]\ntype = \"line\"\nfrom = [4, 0]\nto = [4, 4]\nelements = 7\n" +
           stress + "[[boundary.piece]]\ntype = \"line\"\nfrom = [4, 4]\nto = [0, 4]\nelements = 7\n" + stress +
           "[[boundary.piece]]\ntype = \"line\"\nfrom = [0, 4]\nto = [0, 1]\nelements = 8\ngrade = \"end\"\n"
           "ratio = 1.3\nux = 0\nty = 0\n"
           "[[boundary.piece]]\ntype = \"arc\"\ncentre = [0, 0]\nradius = 1\nstart = 90\nend = 0\nelements = 16\n"
           "tx = 0\nty = 0\n"
           "[interior]\npoints = [[0.5, 1.6], [1.5, 1.5], [2.0, 0.7], [0.8, 2.5]]\n";
}

void kirsch_displacement(double x, double y, double kappa, double& ux, double& uy) {
    const double s = 100.0, g = 1000.0, r = std::hypot(x, y), t = std::atan2(y, x);
    const double ur =
        s / (8 * g) * ((kappa - 1) * r + 2 / r + (2 * r + 2 * (kappa + 1) / r - 2 / (r * r * r)) * std::cos(2 * t));
    const double ut = -s / (4 * g) * (r + (kappa - 1) / r + 1 / (r * r * r)) * std::sin(2 * t);
    ux = ur * std::cos(t) - ut * std::sin(t);
    uy = ur * std::sin(t) + ut * std::cos(t);
}

TEST(PlaneStress, KirschHasThePlaneStressDisplacements) {
    const double nu = 0.3;
    struct State {
        const char* plane;
        double kappa, other_kappa;
    };
    for (const State& st :
         {State{"strain", 3 - 4 * nu, (3 - nu) / (1 + nu)}, State{"stress", (3 - nu) / (1 + nu), 3 - 4 * nu}}) {
        SCOPED_TRACE(st.plane);
        const Prepared p = prepare(kirsch_quarter(st.plane));
        ASSERT_FALSE(p.refusal.refused) << p.refusal.line << ": " << p.refusal.text;
        const auto rows = solve(problem_files::Program::elastic2d, p.file);
        ASSERT_GE(rows.size(), 8u);
        const std::size_t n = rows.size();
        for (std::size_t k = 0; k < 4; ++k) {
            const std::vector<double>& d = rows[n - 8 + k];
            double ux = 0, uy = 0, other_x = 0, other_y = 0;
            kirsch_displacement(d[0], d[1], st.kappa, ux, uy);
            kirsch_displacement(d[0], d[1], st.other_kappa, other_x, other_y);
            // 46 elements: within 1.5e-3, a seventieth of the largest displacement (0.11).
            EXPECT_NEAR(d[2], ux, 1.5e-3) << d[0] << ", " << d[1];
            EXPECT_NEAR(d[3], uy, 1.5e-3) << d[0] << ", " << d[1];
            EXPECT_GT(std::hypot(ux - other_x, uy - other_y), 2.5e-3);  // the other state is apart
        }
    }
}

}  // namespace
}  // namespace bem_prepare_test
