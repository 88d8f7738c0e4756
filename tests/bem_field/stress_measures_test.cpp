// The stress measures (principal stresses, their angle, the largest shear,
// Tresca's stress, the stress along the nearest tangent) against hand
// values, and plane stress's sigma_z = 0, by the stage and through the tool.
#include "bem_field/stress_measures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_runner.hpp"

namespace {

// Each state goes through principal_measures directly, with no solver between, so the tolerance of
// 1e-9 covers rounding alone.
TEST(StressMeasures, PrincipalStressesOfHandStates) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    struct Case {
        const char* state;
        double sxx, sxy, syy, szz;
        double s1, s2, angle, max_shear, tresca;
    };
    // The first row traced: c^2 = 0.75 and s^2 = 0.25 give sxx = 75 - 12.5 = 62.5, syy = 25 - 37.5
    // = -12.5 and sxy = 64.95. The largest shear is the in-plane (s1 - s2) / 2, while Tresca's
    // stress is the widest gap among s1, s2 and sigma_z. The two biaxial rows tell them apart: the
    // shear is 0 in both, but Tresca gives 100 - 60 = 40 and 100 - 0 = 100.
    const Case cases[] = {
        // s1 = 100, s2 = -50 turned by 30 degrees: sx = c^2 s1 + s^2 s2, ...
        {"turned by 30 degrees", c * c * 100 - s * s * 50, c * s * 150, s * s * 100 - c * c * 50, 0, 100, -50, 30, 75,
         150},
        {"the same with sigma_z = 15", c * c * 100 - s * s * 50, c * s * 150, s * s * 100 - c * c * 50, 15, 100, -50,
         30, 75, 150},
        {"pure shear", 0, 40, 0, 0, 40, -40, 45, 40, 80},
        {"negative shear", 0, -40, 0, 0, 40, -40, -45, 40, 80},
        {"tension along y", 0, 0, 100, 0, 100, 0, 90, 50, 100},
        {"equal biaxial, plane strain nu = 0.3", 100, 0, 100, 60, 100, 100, 0, 0, 40},
        {"equal biaxial, plane stress", 100, 0, 100, 0, 100, 100, 0, 0, 100},
    };
    for (const Case& k : cases) {
        double out[5];
        bem_field::principal_measures(k.sxx, k.sxy, k.syy, k.szz, out);
        EXPECT_NEAR(out[0], k.s1, 1e-9) << k.state;
        EXPECT_NEAR(out[1], k.s2, 1e-9) << k.state;
        // The angle is in degrees and compared as it stands, so the choice of branch counts:
        // tension along y must give 90 and not -90, and equal biaxial stress, where every
        // direction is principal, must give 0.
        EXPECT_NEAR(out[2], k.angle, 1e-9) << k.state;
        EXPECT_NEAR(out[3], k.max_shear, 1e-9) << k.state;
        EXPECT_NEAR(out[4], k.tresca, 1e-9) << k.state;
    }
    // von Mises in plane stress: sqrt(s1^2 - s1 s2 + s2^2) = sqrt(17500).
    EXPECT_NEAR(bem_field::von_mises(c * c * 100 - s * s * 50, c * s * 150, s * s * 100 - c * c * 50, 0.0),
                std::sqrt(17500.0), 1e-9);
}

// A unit square, 32 elements, every displacement prescribed from the
// uniform plane-strain state sigma = (62.5, 64.95, -12.5) (s1 = 100, s2 = -50
// at 30 degrees), G = 100, nu = 0.25; interior point (0.5, 0.5).
std::string uniform_square(const std::string& title) {
    const double g = 100, nu = 0.25, c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const double sxx = c * c * 100 - s * s * 50, syy = s * s * 100 - c * c * 50, sxy = c * s * 150;
    // Hooke's law inverted for plane strain: sxx + syy = 50 gives exx = (62.5 - 12.5) / 200 =
    // 0.25, eyy = (-12.5 - 12.5) / 200 = -0.125 and exy = 64.95 / 200 = 0.3248.
    const double exx = (sxx - nu * (sxx + syy)) / (2 * g), eyy = (syy - nu * (sxx + syy)) / (2 * g),
                 exy = sxy / (2 * g);
    std::ostringstream f;
    f.precision(9);
    f << title << "\n32 1 1\n32 0 0 0 0\n" << g << " " << nu << "\n";
    std::vector<double> x, y;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 8; ++k) {
            // t stops at 7/8, so each corner is written once, as the start of the next side; the
            // sides run counterclockwise from (0, 0).
            const double t = k / 8.0;
            const double px[4] = {t, 1, 1 - t, 0}, py[4] = {0, t, 1, 1 - t};
            x.push_back(px[side]);
            y.push_back(py[side]);
        }
    for (size_t j = 0; j < x.size(); ++j) f << x[j] << " " << y[j] << "\n";
    for (size_t j = 0; j < x.size(); ++j) {
        // The last element closes the square, from (0, 0.125) back to node 0.
        const size_t e = (j + 1) % x.size();
        const double mx = (x[j] + x[e]) / 2, my = (y[j] + y[e]) / 2;
        // Displacements are taken at the element's midpoint from the linear field without
        // rotation, ux = exx x + exy y and uy = exy x + eyy y. Element 0 has its midpoint at
        // (0.0625, 0), hence ux = 0.015625.
        f << "0 " << exx * mx + exy * my << " 0 " << exy * mx + eyy * my << "\n";
    }
    f << "0.5 0.5\n";
    return f.str();
}

// An empty cell after a final comma is dropped, so a row whose last value is missing comes out one
// cell short.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream l(line);
    std::string cell;
    while (std::getline(l, cell, ',')) cells.push_back(cell);
    return cells;
}

TEST(StressMeasures, ThroughTheToolOnAUniformStateInBothPlanes) {
    struct Case {
        std::string title;
        std::vector<std::string> extra;
        std::string von_mises_name, tresca_name;
        double von_mises, tresca;  // sigma_z = nu (s1 + s2) = 12.5 in plane strain, 0 in plane stress
    };
    // This is sqrt(17031.25) = 130.5, against 132.3 in plane stress. The gap of 1.8 exceeds the 1
    // % tolerance below, so the wrong sigma_z would fail.
    const double plane_strain_vm =
        std::sqrt(0.5 * ((150.0 * 150.0) + (-50.0 - 12.5) * (-50.0 - 12.5) + (12.5 - 100.0) * (12.5 - 100.0)));
    // Plane stress is chosen once by the switch and once by the title. Tresca's stress stays 150
    // throughout, since both 12.5 and 0 lie between -50 and 100.
    const Case cases[] = {
        {"Uniform state", {}, "von_mises", "tresca", plane_strain_vm, 150},
        {"Uniform state", {"--plane-stress"}, "von_mises_plane_stress", "tresca_plane_stress", std::sqrt(17500.0), 150},
        {"Uniform state [plane stress]", {}, "von_mises_plane_stress", "tresca_plane_stress", std::sqrt(17500.0), 150},
    };
    for (const Case& k : cases) {
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/in.inp", uniform_square(k.title));
        // The line starts and ends at the centre, so its two points coincide and reading the first
        // row is enough.
        std::vector<std::string> args = {
            BEM_FIELD_PATH, "-q", "elastic2d", "in.inp", "--line",           "0.5", "0.5", "0.5",
            "0.5",          "2",  "--csv",     "-",      "--stress-measures"};
        args.insert(args.end(), k.extra.begin(), k.extra.end());
        const bem_test::ProgramRun r = bem_test::run_command(args, dir);
        ASSERT_EQ(r.exit_status, 0) << r.err;
        const std::string header = r.out.substr(0, r.out.find('\n'));
        EXPECT_EQ(header, "x,y,inside,ux,uy,sxx,sxy,syy," + k.von_mises_name + ",s1,s2,angle,max_shear," +
                              k.tresca_name + ",s_tangent")
            << k.title;
        const std::string body = r.out.substr(header.size() + 1);
        const std::vector<std::string> row = split(body.substr(0, body.find('\n')));
        // This has to stop the test on failure, because the checks below index cells up to 14.
        ASSERT_EQ(row.size(), 15u);
        // 32 constant elements keep the uniform state within 1 %.
        EXPECT_NEAR(std::stod(row[8]), k.von_mises, 0.01 * k.von_mises) << k.title;
        EXPECT_NEAR(std::stod(row[9]), 100, 1.0) << k.title;
        EXPECT_NEAR(std::stod(row[10]), -50, 1.0) << k.title;
        EXPECT_NEAR(std::stod(row[11]), 30, 0.5) << k.title;
        EXPECT_NEAR(std::stod(row[12]), 75, 1.0) << k.title;
        EXPECT_NEAR(std::stod(row[13]), k.tresca, 1.5) << k.title;
        // The nearest elements at the centre are the bottom one, along x: s_tangent = sigma_x.
        EXPECT_NEAR(std::stod(row[14]), std::stod(row[5]), 1e-9) << k.title;
        std::remove((dir + "/in.inp").c_str());
    }
}

TEST(StressMeasures, WithoutTheSwitchesTheCsvIsAsBefore) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.inp", uniform_square("Uniform state"));
    const bem_test::ProgramRun r = bem_test::run_command(
        {BEM_FIELD_PATH, "-q", "elastic2d", "in.inp", "--line", "0.5", "0.5", "0.5", "0.5", "2", "--csv", "-"}, dir);
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "x,y,inside,ux,uy,sxx,sxy,syy,von_mises");
    // The input is an elastic2d file, so the exit status alone would not show why pot_const
    // refused; the message check below ties it to the switch.
    const bem_test::ProgramRun bad =
        bem_test::run_command({BEM_FIELD_PATH, "pot_const", "in.inp", "--totals", "--plane-stress"}, dir);
    EXPECT_EQ(bad.exit_status, 64);
    EXPECT_NE(bad.err.find("--plane-stress is for elastic2d"), std::string::npos) << bad.err;
}

}  // namespace
