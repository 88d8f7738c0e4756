// The digits the solution keeps, measured: random well-posed problems of
// every size from 1e-3 to 1e4 draw no warning through the real programs;
// the annulus whose elimination grows and a circle at the degenerate scale
// do; and on assembled systems the measured digits agree within one digit
// with the true error of the single-precision solution, against a solve of
// the same equations done here in long double with complete pivoting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "common/solve_system.hpp"
#include "diagnosis/condition_estimate.hpp"
#include "diagnosis/keep_system_copy.hpp"
#include "diagnosis/measure_digits.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/workspace.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/workspace.hpp"
#include "tests/support/program_runner.hpp"

namespace {

using Rng = std::mt19937;

double uniform(Rng& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

std::string standard_error(const char* program, const std::string& input) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/in.dat", input);
    const bem_test::ProgramRun r = bem_test::run_command({program, "in.dat", "out.txt"}, dir);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.exit_status, 0) << input;
    return r.err;
}

// A smooth star-shaped loop of n points about (0, 0): radius size (1 + 0.2
// sin(k t + phase)), anticlockwise, or clockwise for a hole. Smooth, so that
// neighbouring elements stay within a factor of 3 in length.
std::vector<std::pair<double, double>> star(Rng& rng, int n, double size, bool clockwise) {
    const int k = 1 + static_cast<int>(uniform(rng, 0.0, 3.0));
    const double phase = uniform(rng, 0.0, 2.0 * std::numbers::pi);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) {
        const double t = (clockwise ? -1.0 : 1.0) * 2.0 * std::numbers::pi * i / n;
        const double r = size * (1.0 + 0.2 * std::sin(k * t + phase));
        p.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    return p;
}

// A harmonic potential u = a x + b y + c (x^2 - y^2) / size and its
// gradient, of unit size whatever the size of the region.
struct Harmonic {
    double a, b, c, size;
    double u(double x, double y) const { return (a * x + b * y + c * (x * x - y * y) / size) / size; }
    double flux(double x, double y, double nx, double ny) const {
        return ((a + 2.0 * c * x / size) * nx + (b - 2.0 * c * y / size) * ny) / size;
    }
};

Harmonic harmonic(Rng& rng, double size) {
    return {uniform(rng, -1.0, 1.0), uniform(rng, -1.0, 1.0), uniform(rng, -1.0, 1.0), size};
}

// pot_const or pot_multi (with a hole when hole): conditions of a harmonic
// potential at the mid-points, potential or flux at random, both kinds present.
std::string potential_problem(Rng& rng, double size, bool multi, bool hole) {
    const int n1 =
        hole ? 12 + static_cast<int>(uniform(rng, 0.0, 48.0)) : 8 + static_cast<int>(uniform(rng, 0.0, 92.0));
    const int n2 = hole ? 8 + static_cast<int>(uniform(rng, 0.0, 100.0 - n1 - 8)) : 0;
    std::vector<std::pair<double, double>> p = star(rng, n1, size, false);
    std::vector<int> last = {n1};
    if (hole) {
        for (const auto& q : star(rng, n2, 0.4 * size, true)) p.push_back(q);
        last.push_back(n1 + n2);
    }
    const int n = n1 + n2;
    std::string s = "random\n" + std::to_string(n) + " 0" + (multi ? " " + std::to_string(last.size()) : "") + "\n";
    if (multi) {
        for (int l : last) s += std::to_string(l) + "\n";
    }
    char row[96];
    std::vector<float> fx, fy;
    for (const auto& [x, y] : p) {
        fx.push_back(static_cast<float>(x));
        fy.push_back(static_cast<float>(y));
        std::snprintf(row, sizeof row, "%.9g %.9g\n", static_cast<double>(fx.back()), static_cast<double>(fy.back()));
        s += row;
    }
    const Harmonic h = harmonic(rng, size);
    for (int j = 0; j < n; ++j) {
        const int first = j < n1 ? 0 : n1, count = j < n1 ? n1 : n2;
        const int e = first + (j - first + 1) % count;
        const double dx = static_cast<double>(fx[static_cast<std::size_t>(e)]) - fx[static_cast<std::size_t>(j)];
        const double dy = static_cast<double>(fy[static_cast<std::size_t>(e)]) - fy[static_cast<std::size_t>(j)];
        const double length = std::hypot(dx, dy);
        const double mx = fx[static_cast<std::size_t>(j)] + dx / 2.0, my = fy[static_cast<std::size_t>(j)] + dy / 2.0;
        const bool potential = j == 0 || (j != 1 && uniform(rng, 0.0, 1.0) < 0.5);
        std::snprintf(row, sizeof row, "%d %.9g\n", potential ? 0 : 1,
                      potential ? h.u(mx, my) : h.flux(mx, my, dy / length, -dx / length));
        s += row;
    }
    return s;
}

// pot_linear: one loop, the conditions per element end.
std::string linear_problem(Rng& rng, double size) {
    const int n = 8 + static_cast<int>(uniform(rng, 0.0, 72.0));
    const std::vector<std::pair<double, double>> p = star(rng, n, size, false);
    std::string s = "random\n" + std::to_string(n) + " 0\n";
    char row[128];
    for (const auto& [x, y] : p) {
        std::snprintf(row, sizeof row, "%.9g %.9g\n", x, y);
        s += row;
    }
    const Harmonic h = harmonic(rng, size);
    for (int e = 0; e < n; ++e) {
        const auto [x1, y1] = p[static_cast<std::size_t>(e)];
        const auto [x2, y2] = p[static_cast<std::size_t>((e + 1) % n)];
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double nx = (y2 - y1) / length, ny = -(x2 - x1) / length;
        const bool potential = e == 0 || uniform(rng, 0.0, 1.0) < 0.5;
        std::snprintf(row, sizeof row, "%d %.9g %d %.9g\n", potential ? 0 : 1,
                      potential ? h.u(x1, y1) : h.flux(x1, y1, nx, ny), potential ? 0 : 1,
                      potential ? h.u(x2, y2) : h.flux(x2, y2, nx, ny));
        s += row;
    }
    return s;
}

// elastic2d: a uniform stress of about G / 1000, displacement or traction
// per node and direction at random, the first two nodes held.
std::string elastic_problem(Rng& rng, double size, bool hole) {
    const int n1 =
        hole ? 12 + static_cast<int>(uniform(rng, 0.0, 24.0)) : 8 + static_cast<int>(uniform(rng, 0.0, 42.0));
    const int n2 = hole ? 8 + static_cast<int>(uniform(rng, 0.0, 50.0 - n1 - 8)) : 0;
    std::vector<std::pair<double, double>> p = star(rng, n1, size, false);
    if (hole) {
        for (const auto& q : star(rng, n2, 0.4 * size, true)) p.push_back(q);
    }
    const int n = n1 + n2;
    const double g = std::pow(10.0, uniform(rng, 0.0, 5.0)), nu = uniform(rng, 0.0, 0.45);
    const double sx = g * uniform(rng, -1e-3, 1e-3), sy = g * uniform(rng, -1e-3, 1e-3),
                 txy = g * uniform(rng, -1e-3, 1e-3);
    // Plane strain: 2 G e_x = (1 - nu) s_x - nu s_y, 2 G e_y = (1 - nu) s_y - nu s_x, 2 G e_xy = t_xy.
    const double ex = ((1.0 - nu) * sx - nu * sy) / (2.0 * g), ey = ((1.0 - nu) * sy - nu * sx) / (2.0 * g),
                 exy = txy / (2.0 * g);
    char row[160];
    std::snprintf(row, sizeof row, "random\n%d 0 %d\n%d %d 0 0 0\n%.9g %.9g\n", n, hole ? 2 : 1, n1, n, g, nu);
    std::string s = row;
    for (const auto& [x, y] : p) {
        std::snprintf(row, sizeof row, "%.9g %.9g\n", x, y);
        s += row;
    }
    for (int j = 0; j < n; ++j) {
        const int first = j < n1 ? 0 : n1, count = j < n1 ? n1 : n2;
        const auto [x1, y1] = p[static_cast<std::size_t>(j)];
        const int next = first + (j - first + 1) % count;
        const auto [x2, y2] = p[static_cast<std::size_t>(next)];
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double nx = (y2 - y1) / length, ny = -(x2 - x1) / length;
        const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
        const double value[2][2] = {{ex * mx + exy * my, exy * mx + ey * my}, {sx * nx + txy * ny, txy * nx + sy * ny}};
        for (int d = 0; d < 2; ++d) {
            const int traction = j < 2 ? 0 : (uniform(rng, 0.0, 1.0) < 0.4 ? 1 : 0);
            std::snprintf(row, sizeof row, "%d %.9g ", traction, value[traction][d]);
            s += row;
        }
        s += "\n";
    }
    return s;
}

TEST(MeasuredDigits, RandomWellPosedProblemsOfEverySizeDrawNoWarning) {
    Rng rng(23);
    int runs = 0;
    for (int k = 0; k < 40; ++k) {
        // Sizes spread evenly over the decades from 1e-3 to 1e4.
        const double size = std::pow(10.0, -3.0 + 7.0 * (k + uniform(rng, 0.0, 1.0)) / 40.0);
        SCOPED_TRACE("size " + std::to_string(size));
        EXPECT_EQ(standard_error(POT_CONST_PATH, potential_problem(rng, size, false, false)), "");
        EXPECT_EQ(standard_error(POT_MULTI_PATH, potential_problem(rng, size, true, true)), "");
        EXPECT_EQ(standard_error(POT_LINEAR_PATH, linear_problem(rng, size)), "");
        EXPECT_EQ(standard_error(ELASTIC2D_PATH, elastic_problem(rng, size, k % 2 == 0)), "");
        runs += 4;
    }
    EXPECT_EQ(runs, 160);
}

// The annulus of radius 2 with a hole of radius 1, 24 + 16 elements: the
// flux of u = ln r prescribed on the outer circle (1 / (2 cos(pi / 24)) at
// the mid-points), u = 0 on the hole.
std::string annulus_input() {
    std::string s = "Annulus, u = ln r\n40 0 2\n24\n40\n";
    char row[64];
    for (int i = 0; i < 24; ++i) {
        const double t = 2.0 * std::numbers::pi * i / 24;
        std::snprintf(row, sizeof row, "%.7g %.7g\n", 2.0 * std::cos(t), 2.0 * std::sin(t));
        s += row;
    }
    for (int i = 0; i < 16; ++i) {
        const double t = -2.0 * std::numbers::pi * i / 16;
        std::snprintf(row, sizeof row, "%.7g %.7g\n", std::cos(t), std::sin(t));
        s += row;
    }
    std::snprintf(row, sizeof row, "1 %.7g\n", 1.0 / (2.0 * std::cos(std::numbers::pi / 24)));
    for (int i = 0; i < 24; ++i) s += row;
    for (int i = 0; i < 16; ++i) s += "0 0\n";
    return s;
}

// A Dirichlet problem, u = 1, on the n-gon inscribed in the circle of radius r.
std::string dirichlet_polygon(int n, double r) {
    std::string s = "Polygon\n" + std::to_string(n) + " 0\n";
    char row[64];
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        std::snprintf(row, sizeof row, "%.8g %.8g\n", r * std::cos(t), r * std::sin(t));
        s += row;
    }
    for (int i = 0; i < n; ++i) s += "0 1\n";
    return s;
}

// The elimination grows the entries of the annulus some 19,000-fold
// although its column-scaled condition is 31: the hole's fluxes (-1.0146
// where exact) scatter from -0.9955 to -1.0372. Listed hole first, the
// same problem keeps its digits.
TEST(MeasuredDigits, TheAnnulusWarnsOfTheElimination) {
    const std::string e = standard_error(POT_MULTI_PATH, annulus_input());
    EXPECT_EQ(
        e.rfind("pot_multi: in.dat: warning: single precision leaves about 1 correct digit in the solution of the "
                "equations (measured against them solved in double precision): the flux at node ",
                0),
        0u)
        << e;
    EXPECT_NE(e.find("; the elimination, which exchanges rows only when a pivot is tiny, grew the entries "),
              std::string::npos)
        << e;
    EXPECT_NE(e.find("list the boundaries in another order (those where the potential is prescribed first, say) or "
                     "start one at another point, so that the elimination meets larger pivots\n"),
              std::string::npos)
        << e;
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1);
}

// The 40-gon of radius 1.0025 has its discrete degenerate scale at radius
// 1.0025375: the fluxes of u = 1 come out 0.278 where they are 0, though
// the solve keeps nearly 5 digits of its equations; the capacity names it.
// Within 10 % of capacity 1 and no nearer than that: at radius 0.9 the
// fluxes are 1e-4 and nothing is said.
TEST(MeasuredDigits, TheDegenerateScaleIsNamedWithinTenPerCentOfCapacityOne) {
    EXPECT_EQ(standard_error(POT_CONST_PATH, dirichlet_polygon(40, 1.0025)),
              "pot_const: in.dat: warning: the fluxes magnify every error of the integrals about 1.8e+04-fold (the "
              "condition estimate of G with each column scaled); the boundary's logarithmic capacity is 1.000, close "
              "to 1, where G is singular for a problem with the potential prescribed everywhere (the degenerate "
              "scale): scale the coordinates (by 2, say; the fluxes then come out halved)\n");
    EXPECT_EQ(standard_error(POT_CONST_PATH, dirichlet_polygon(40, 0.9)), "");
    EXPECT_EQ(standard_error(POT_CONST_PATH, dirichlet_polygon(40, 2.0)), "");
    // Nearer still, the solve itself loses its digits, and the warning says
    // how many with the same cause.
    const std::string e = standard_error(POT_CONST_PATH, dirichlet_polygon(40, 1.0025375));
    EXPECT_EQ(e.rfind("pot_const: in.dat: warning: single precision leaves about 2 correct digits in the solution", 0),
              0u)
        << e;
    EXPECT_NE(e.find("; the boundary's logarithmic capacity is 1.000, close to 1"), std::string::npos) << e;
}

// x = A \ b in long double by Gauss-Jordan elimination with complete
// pivoting, A n x n from the leading block of a single-precision matrix.
template <int Size>
std::vector<long double> solved_exactly(const bem::RealMatrix<Size, Size>& m, const bem::RealVector<Size>& b, int n) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    std::vector<std::vector<long double>> a(at(n), std::vector<long double>(at(n + 1)));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) a[at(i)][at(j)] = m[i + 1][j + 1];
        a[at(i)][at(n)] = b[i + 1];
    }
    std::vector<int> column_of(at(n));
    for (int k = 0; k < n; ++k) column_of[at(k)] = k;
    for (int k = 0; k < n; ++k) {
        int pr = k, pc = k;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (std::fabs(a[at(i)][at(j)]) > std::fabs(a[at(pr)][at(pc)])) pr = i, pc = j;
        std::swap(a[at(k)], a[at(pr)]);
        for (int i = 0; i < n; ++i) std::swap(a[at(i)][at(k)], a[at(i)][at(pc)]);
        std::swap(column_of[at(k)], column_of[at(pc)]);
        for (int i = 0; i < n; ++i) {
            if (i == k) continue;
            const long double f = a[at(i)][at(k)] / a[at(k)][at(k)];
            for (int j = k; j <= n; ++j) a[at(i)][at(j)] -= f * a[at(k)][at(j)];
        }
    }
    std::vector<long double> x(at(n + 1));
    for (int k = 0; k < n; ++k) x[at(column_of[at(k)] + 1)] = a[at(k)][at(n)] / a[at(k)][at(k)];
    return x;
}

// The digits of the single-precision solution against x: the largest
// error against the scale of its kind, the largest magnitude of the kind
// in x or in the data, or what the other kind makes of it over ratio.
double true_digits(const float* single, const std::vector<long double>& x, const unsigned char* kind, int n,
                   const double data[2], double ratio) {
    double own[2] = {data[0], data[1]};
    for (int i = 1; i <= n; ++i) {
        own[kind[i]] = std::max(own[kind[i]], static_cast<double>(std::fabs(x[static_cast<std::size_t>(i)])));
    }
    const double scale[2] = {std::max(own[0], own[1] * ratio), std::max(own[1], own[0] / ratio)};
    double worst = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double error =
            static_cast<double>(std::fabs(static_cast<long double>(single[i]) - x[static_cast<std::size_t>(i)]));
        worst = std::max(worst, error / scale[kind[i]]);
    }
    return -std::log10(worst);
}

struct Measured {
    double measured;
    double truth;
};

// Assembles with the programs' stage, keeps the copy, solves in single
// precision as the programs do, and measures.
template <int Size>
Measured measure(bem::RealMatrix<Size, Size>& a, bem::RealVector<Size>& b, int n, const unsigned char* kind,
                 const double data[2], double ratio, diagnosis::ConditionWorkspace& cw) {
    diagnosis::keep_system_copy(a, b, n, cw);
    const std::vector<long double> exact = solved_exactly(a, b, n);
    float det = 0.0f;
    EXPECT_TRUE(bem::solve_system(a, b, det, static_cast<short>(n), bem::SingularText::numbered));
    diagnosis::condition_estimate(cw);
    const diagnosis::MeasuredDigits m = diagnosis::measure_digits(cw, b.slot, kind, {{data[0], data[1]}, ratio});
    return {m.digits, true_digits(b.slot, exact, kind, n, data, ratio)};
}

// n points on the circle of radius r, anticlockwise, or clockwise for a hole.
void circle_points(potential_constant::Workspace& w, int first, int n, double r, bool clockwise) {
    for (int i = 0; i < n; ++i) {
        const double t = (clockwise ? -2.0 : 2.0) * std::numbers::pi * i / n;
        w.point_x[first + i] = static_cast<float>(r * std::cos(t));
        w.point_y[first + i] = static_cast<float>(r * std::sin(t));
    }
}

TEST(MeasuredDigits, AgreeWithTheTrueErrorWithinOneDigit) {
    auto w = std::make_unique<potential_constant::Workspace>();
    unsigned char kind[diagnosis::kMaxSystemOrder + 1];
    struct Case {
        const char* what;
        double outer;    // radius of the outer circle
        double hole;     // radius of the hole, 0 for none
        int flux_every;  // every k-th outer node prescribes the flux of ln r (1: all), 0 none
        double fewest;   // the true digits are below this (the case loses them) ...
        double most;     // ... or above this
    };
    for (const Case& c :
         {Case{"annulus, elimination growth", 2.0, 1.0, 1, 2.5, 0.0},
          Case{"circle at the degenerate scale", 1.0 / 0.996064, 0.0, 0, 3.0, 0.0},
          Case{"circle, mixed", 3.0, 0.0, 2, 99.0, 4.0}, Case{"circle, Dirichlet", 0.5, 0.0, 0, 99.0, 4.0},
          Case{"annulus, listed well", 5.0, 1.0, 3, 99.0, 4.0}}) {
        SCOPED_TRACE(c.what);
        const int n1 = c.hole > 0.0 ? 24 : 32, n2 = c.hole > 0.0 ? 16 : 0, n = n1 + n2;
        w->counts.num_elements = static_cast<short>(n);
        w->counts.num_boundaries = static_cast<short>(c.hole > 0.0 ? 2 : 0);
        w->counts.last_node[1] = static_cast<short>(n1);
        w->counts.last_node[2] = static_cast<short>(n);
        circle_points(*w, 1, n1, c.outer, false);
        if (n2 > 0) circle_points(*w, n1 + 1, n2, c.hole, true);
        double data[2] = {0.0, 0.0};
        for (int j = 1; j <= n; ++j) {
            const bool flux = j <= n1 && c.flux_every > 0 && j % c.flux_every == 0;
            const double r = j <= n1 ? c.outer : c.hole;
            const double mid = r * std::cos(std::numbers::pi / (j <= n1 ? n1 : n2));
            w->code[j] = static_cast<short>(flux ? 1 : 0);
            w->bc_value[j] = static_cast<float>(flux ? 1.0 / mid : (c.hole > 0.0 ? std::log(mid) : 1.0));
            kind[j] = flux ? 0 : 1;
            data[1 - kind[j]] = std::max(data[1 - kind[j]], std::fabs(static_cast<double>(w->bc_value[j])));
        }
        potential_constant::assemble_system(n2 > 0 ? potential_constant::kPotMulti : potential_constant::kPotConst,
                                            w->counts, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g,
                                            w->matrix_h, w->bc_value, w->rhs, w->code);
        const Measured m = measure(w->matrix_g, w->rhs, n, kind, data, 2.0 * c.outer, w->condition);
        EXPECT_NEAR(m.measured, m.truth, 1.0);
        EXPECT_TRUE(m.truth < c.fewest || m.truth > c.most) << m.truth;
    }
}

// The plate of one element a side held all round, 1 - 2 nu = 2e-5: the
// tractions keep about 2 digits, and the measurement says so.
TEST(MeasuredDigits, AgreeWithTheTrueErrorOnANearlyIncompressiblePlate) {
    auto w = std::make_unique<elastostatics::Workspace>();
    w->model.num_elements = 4;
    w->model.num_boundaries = 1;
    w->model.material = {1.0f, 0.49999f};
    const float x[5] = {0, 0, 1, 1, 0}, y[5] = {0, 0, 0, 1, 1};
    unsigned char kind[diagnosis::kMaxSystemOrder + 1];
    for (int j = 1; j <= 4; ++j) {
        w->point_x[j] = x[j], w->point_y[j] = y[j];
        w->code[2 * j - 1] = w->code[2 * j] = 0;
        w->bc_value[2 * j - 1] = w->bc_value[2 * j] = 0.0f;
        kind[2 * j - 1] = kind[2 * j] = 1;
    }
    w->bc_value[3] = 0.1f;
    elastostatics::assemble_system(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g, w->matrix_h,
                                   w->bc_value, w->rhs, w->code);
    const double data[2] = {0.1, 0.0};
    const Measured m = measure(w->matrix_g, w->rhs, 8, kind, data, 1.0, w->condition);
    EXPECT_NEAR(m.measured, m.truth, 1.0);
    EXPECT_LT(m.truth, 3.0);
}

}  // namespace
