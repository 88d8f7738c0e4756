// bem_field's values run as a user runs it, against an independent
// evaluation of the same boundary solution: the boundary values that the
// program's own stages give, put into the boundary integral representation
// with every element integrated in long double
// (tests/support/accurate_integral.hpp), not by the kernels under test.
// Far away on an exterior problem, and up to the boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bem_field/solve_boundary.hpp"
#include "cli/messages.hpp"
#include "tests/support/accurate_integral.hpp"
#include "tests/support/program_runner.hpp"

namespace {

const std::string kTool = BEM_FIELD_PATH;
const std::string kExamples = BEM_EXAMPLES_DIR;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// u, qx, qy at P from the solved boundary, every element integrated in long
// double: u(P) = 1/(2 pi) sum of (q G - u H), G = ln(1/r), H = -(r.n)/r^2,
// r from P to the boundary point, n the outward normal (to the right of the
// element), with u and q linear between the element's ends (equal ends for
// constant elements).
struct Accurate {
    long double u = 0, qx = 0, qy = 0;
};

Accurate accurate_potential(const bem_field::SolvedBoundary& b, double px, double py) {
    Accurate a;
    for (size_t j = 0; j < b.x1.size(); ++j) {
        const long double x1 = b.x1[j], y1 = b.y1[j];
        const long double dx = static_cast<long double>(b.x2[j]) - x1, dy = static_cast<long double>(b.y2[j]) - y1;
        const long double len = std::sqrt(dx * dx + dy * dy);
        const long double tx = dx / len, ty = dy / len, nx = ty, ny = -tx;
        const long double ox = px - x1, oy = py - y1;
        bem_test::integrate_over_element(ox * tx + oy * ty, ox * nx + oy * ny, len, [&](long double s, long double w) {
            const long double rx = s * tx - ox, ry = s * ty - oy;
            const long double r2 = rx * rx + ry * ry, rn = rx * nx + ry * ny;
            const long double t = s / len;
            const long double u = (1 - t) * b.u_first[j] + t * b.u_second[j];
            const long double q = (1 - t) * b.q_first[j] + t * b.q_second[j];
            a.u += w * (q * -0.5L * std::log(r2) + u * rn / r2);
            a.qx += w * (q * rx / r2 - u * (nx / r2 - 2 * rn * rx / (r2 * r2)));
            a.qy += w * (q * ry / r2 - u * (ny / r2 - 2 * rn * ry / (r2 * r2)));
        });
    }
    a.u /= 2 * kPi;
    a.qx /= 2 * kPi;
    a.qy /= 2 * kPi;
    return a;
}

std::vector<std::vector<double>> csv_values(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<double> cells;
        std::istringstream l(line);
        std::string cell;
        while (std::getline(l, cell, ',')) cells.push_back(std::stod(cell));
        rows.push_back(cells);
    }
    return rows;
}

// The region outside the circle r = 1 in 48 chords (length 0.13), listed
// clockwise, with u = cos(theta) / r: the potential prescribed on half of
// the nodes, the flux on the others.
std::string exterior_circle(bool linear) {
    std::string text = linear ? "Outside a circle, linear elements\n48 1\n" : "Outside a circle\n48 1\n";
    char line[128];
    for (int k = 0; k < 48; ++k) {
        const double a = -2.0 * M_PI * k / 48.0;
        std::snprintf(line, sizeof line, "%.9f %.9f\n", std::cos(a), std::sin(a));
        text += line;
    }
    for (int k = 0; k < 48; ++k) {
        const double a = -2.0 * M_PI * (k + 0.5) / 48.0, b = -2.0 * M_PI * (k + 1) / 48.0;
        if (linear) {
            std::snprintf(line, sizeof line, "0 %.7f  1 %.7f\n", std::cos(-2.0 * M_PI * k / 48.0), std::cos(b));
        } else {
            std::snprintf(line, sizeof line, "%d %.7f\n", k % 2, std::cos(a));
        }
        text += line;
    }
    return text + "2 0.5\n";
}

TEST(FarField, StaysAtTheLevelOfThreeLengthsOutToATrillion) {
    cli::set_quiet(true);
    for (const bool linear : {false, true}) {
        const std::string dir = bem_test::make_work_dir();
        const std::string program = linear ? "pot_linear" : "pot_const";
        bem_test::write_file(dir + "/circle.dat", exterior_circle(linear));
        bem_field::SolvedBoundary b;
        ASSERT_EQ(
            bem_field::solve_boundary(linear ? problem_files::Program::pot_linear : problem_files::Program::pot_const,
                                      dir + "/circle.dat", b),
            0);
        const std::vector<double> distances = {3.0, 1e4, 1e8, 1e12};
        const std::vector<double> angles = {0.3, 2.0, 4.0};
        std::string points;
        char line[128];
        for (const double r : distances) {
            for (const double a : angles) {
                std::snprintf(line, sizeof line, "%.17g %.17g\n", r * std::cos(a), r * std::sin(a));
                points += line;
            }
        }
        bem_test::write_file(dir + "/far.txt", points);
        const bem_test::ProgramRun run =
            bem_test::run_command({kTool, program, "circle.dat", "--points", "far.txt", "--csv", "far.csv"}, dir);
        ASSERT_EQ(run.exit_status, 0) << run.err;
        const auto rows = csv_values(bem_test::read_file(dir + "/far.csv"));
        ASSERT_EQ(rows.size(), distances.size() * angles.size());
        // The level at 3: the CSV's nine digits of values of order 0.1.
        double level = 0.0;
        for (size_t i = 0; i < rows.size(); ++i) {
            std::istringstream l(points);
            double px = 0, py = 0;
            for (size_t k = 0; k <= i; ++k) l >> px >> py;
            const Accurate a = accurate_potential(b, px, py);
            const double diff[3] = {std::fabs(rows[i][3] - static_cast<double>(a.u)),
                                    std::fabs(rows[i][4] - static_cast<double>(a.qx)),
                                    std::fabs(rows[i][5] - static_cast<double>(a.qy))};
            const double worst = std::fmax(diff[0], std::fmax(diff[1], diff[2]));
            if (i < angles.size()) {
                level = std::fmax(level, worst);
                EXPECT_LT(worst, 1e-9) << program;
            } else {
                EXPECT_LT(worst, 2.0 * std::fmax(level, 5e-10 * std::fabs(rows[i][3])))
                    << program << " at R = " << distances[i / 3];
            }
        }
    }
}

// The CSV's numbers: -0 (a coordinate of the points file, or a value that
// comes out as -0) printed as 0; the rows formatted by many threads the
// same bytes, in the same order, as by one.
TEST(CsvRows, NoMinusZeroAndTheSameBytesOnOneThreadAsOnMany) {
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/pts.txt", "-0 0.5\n0.5 -0\n-0 -0\n");
    const std::string plate = kExamples + "/pot_const/plate.dat";
    const bem_test::ProgramRun points =
        bem_test::run_command({kTool, "pot_const", plate, "--points", "pts.txt", "--csv", "-"}, dir);
    ASSERT_EQ(points.exit_status, 0) << points.err;
    EXPECT_EQ(points.out.substr(0, points.out.find('\n', 20)), "x,y,inside,u,qx,qy\n0,0.5,1,99.9856794,-48.948597,0");
    std::string one;
    for (const char* threads : {"1", "7"}) {
        // 3721 rows: four blocks of 1024, the last one short.
        const bem_test::ProgramRun grid = bem_test::run_command(
            {kTool, "pot_const", plate, "--grid", "61", "61", "--csv", "-", "--threads", threads}, dir);
        ASSERT_EQ(grid.exit_status, 0) << grid.err;
        for (const std::string& text : {points.out, grid.out}) {
            std::istringstream in(text);
            std::string cell;
            while (std::getline(in, cell, ',')) EXPECT_NE(cell.substr(0, cell.find('\n')), "-0");
        }
        if (one.empty()) {
            one = grid.out;
            EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 3722);
        } else {
            EXPECT_TRUE(grid.out == one) << "7 threads differ from 1";
        }
    }
}

// elastic2d's stresses near the boundary, through the program, against the
// same boundary solution summed in long double (accurate_elastic_element):
// the thick tube, along the inward normal of the middle of a bore element
// and of an outer one, at 1e-2 down to 2e-6 element lengths (1e-6 is the
// on-boundary tolerance): within 1e-8 of the pressure of 10 (the CSV's nine
// digits of stresses of order 10 are 5e-9 of it). Pieces as long as their
// distance were 1.6e-6 off at 1e-4; pieces held by their ends' s, 1.6e-6
// at 2e-6.
TEST(ElasticNearBoundary, StressesStayAccurateDownToAMillionthOfALength) {
    cli::set_quiet(true);
    const std::string file = kExamples + "/elastic2d/thick_tube.inp";
    bem_field::SolvedBoundary b;
    ASSERT_EQ(bem_field::solve_boundary(problem_files::Program::elastic2d, file, b), 0);
    std::string points;
    char line[128];
    for (const size_t j : {size_t{3}, size_t{20}}) {
        const double len = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
        const double nx = (b.y2[j] - b.y1[j]) / len, ny = -(b.x2[j] - b.x1[j]) / len;
        const double mx = 0.5 * (b.x1[j] + b.x2[j]), my = 0.5 * (b.y1[j] + b.y2[j]);
        for (const double d : {1e-2, 1e-4, 1e-5, 2e-6}) {
            std::snprintf(line, sizeof line, "%.17g %.17g\n", mx - d * len * nx, my - d * len * ny);
            points += line;
        }
    }
    const std::string dir = bem_test::make_work_dir();
    bem_test::write_file(dir + "/near.txt", points);
    const bem_test::ProgramRun run =
        bem_test::run_command({kTool, "elastic2d", file, "--points", "near.txt", "--csv", "near.csv", "-q"}, dir);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const auto rows = csv_values(bem_test::read_file(dir + "/near.csv"));
    ASSERT_EQ(rows.size(), 8u);
    std::istringstream in(points);
    for (const auto& row : rows) {
        double px = 0, py = 0;
        in >> px >> py;
        long double ref[5] = {};
        for (size_t j = 0; j < b.x1.size(); ++j) {
            const double len = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
            bem_test::accurate_elastic_element(px, py, b.x1[j], b.y1[j], (b.x2[j] - b.x1[j]) / len,
                                               (b.y2[j] - b.y1[j]) / len, len, b.shear_modulus, b.poisson_ratio,
                                               b.ux[j], b.uy[j], b.tx[j], b.ty[j], ref);
        }
        ASSERT_EQ(row[2], 1.0);
        for (int q = 0; q < 5; ++q) {
            const double tolerance = q < 2 ? 1e-10 : 1e-7;
            EXPECT_NEAR(row[3 + static_cast<size_t>(q)], static_cast<double>(ref[q]), tolerance)
                << "quantity " << q << " at " << px << " " << py;
        }
    }
}

// The continuous reconstruction against Lame's solution of the thick tube
// (examples/elastic2d/thick_tube.md: sigma_r = A - B/r^2, sigma_theta =
// A + B/r^2, A = -10/2.6, B = -1.6 A, u_r = ((1 - 2 nu) A r + B/r) / (2 mu),
// mu = 100, nu = 0.3): on a grid, the largest stress error within half an
// element of an element end, where the jumps between constant elements give
// the spikes, and away from the ends; the displacement stays as accurate.
TEST(ContinuousReconstruction, RemovesTheSpikesAtElementEndsWithoutLosingAccuracy) {
    const double a = -10.0 / 2.6, b = -1.6 * a;
    struct Errors {
        double stress_near = 0, stress_away = 0, displacement = 0;
    };
    // The element ends: 16 chords of each circle, as the file lists them.
    std::vector<std::pair<double, double>> ends;
    for (const double r : {2.0, 1.0})
        for (int k = 0; k < 16; ++k) ends.push_back({r * std::cos(M_PI * k / 8), r * std::sin(M_PI * k / 8)});
    const auto errors = [&](bool continuous) {
        const std::string dir = bem_test::make_work_dir();
        std::vector<std::string> args = {
            kTool, "elastic2d", kExamples + "/elastic2d/thick_tube.inp", "--grid", "60", "60", "--csv", "t.csv", "-q"};
        if (continuous) args.push_back("--continuous");
        const bem_test::ProgramRun run = bem_test::run_command(args, dir);
        EXPECT_EQ(run.exit_status, 0) << run.err;
        Errors e;
        for (const auto& row : csv_values(bem_test::read_file(dir + "/t.csv"))) {
            const double x = row[0], y = row[1], r = std::hypot(x, y);
            if (row[2] != 1.0 || r < 1.02 || r > 1.97) continue;  // away from the boundary itself
            const double c = x / r, s = y / r, sr = a - b / (r * r), st = a + b / (r * r);
            const double ur = (0.4 * a * r + b / r) / 200.0;
            const double exact[5] = {ur * c, ur * s, sr * c * c + st * s * s, (sr - st) * s * c,
                                     sr * s * s + st * c * c};
            double near_end = 1e9;
            for (const auto& [ex, ey] : ends) near_end = std::fmin(near_end, std::hypot(x - ex, y - ey));
            const double stress = std::fmax(std::fabs(row[5] - exact[2]),
                                            std::fmax(std::fabs(row[6] - exact[3]), std::fabs(row[7] - exact[4])));
            (near_end < 0.2 ? e.stress_near : e.stress_away) =
                std::fmax(near_end < 0.2 ? e.stress_near : e.stress_away, stress);
            e.displacement = std::fmax(e.displacement, std::hypot(row[3] - exact[0], row[4] - exact[1]));
        }
        return e;
    };
    const Errors plain = errors(false), smooth = errors(true);
    // The spikes: a fifth of the pressure of 10 and more near the bore's ends.
    EXPECT_GT(plain.stress_near, 1.0);
    EXPECT_LT(smooth.stress_near, 0.2 * plain.stress_near);
    EXPECT_LT(smooth.stress_away, plain.stress_away);
    EXPECT_LT(smooth.displacement, 1.5 * plain.displacement);
}

// On the boundary: along the inward normal at every element's mid-point,
// and along the bisector of the two normals at every element's first end,
// the values at 1e-4 and 1e-5 element lengths and on the boundary itself.
// The one on the boundary continues the two inside: it differs from the
// one at 1e-5 by no more than the trend between 1e-4 and 1e-5 allows
// (a ninth of it for a linear trend; 0.14 for d ln d at an element end),
// plus the CSV's rounding. At an element end of elastic2d, where the
// displacement has no limit, the mean of the two node values.
TEST(OnTheBoundary, TheValueIsTheLimitOfTheValuesInside) {
    cli::set_quiet(true);
    struct Case {
        std::string program, file;
        problem_files::Program id;
        std::vector<size_t> columns;  // u, or ux and uy
    };
    const std::vector<Case> cases = {
        {"pot_multi", "pot_multi/annulus.dat", problem_files::Program::pot_multi, {3}},
        {"pot_multi", "pot_multi/two_pipes.dat", problem_files::Program::pot_multi, {3}},
        {"pot_const", "pot_const/l_bracket.dat", problem_files::Program::pot_const, {3}},
        {"pot_linear", "pot_linear/corner_mixed.dat", problem_files::Program::pot_linear, {3}},
        {"elastic2d", "elastic2d/thick_tube.inp", problem_files::Program::elastic2d, {3, 4}},
    };
    const double depths[3] = {1e-4, 1e-5, 0.0};
    for (const Case& c : cases) {
        bem_field::SolvedBoundary b;
        ASSERT_EQ(bem_field::solve_boundary(c.id, kExamples + "/" + c.file, b), 0) << c.file;
        const size_t n = b.x1.size();
        std::vector<double> nx(n), ny(n), len(n);
        for (size_t j = 0; j < n; ++j) {
            len[j] = std::hypot(b.x2[j] - b.x1[j], b.y2[j] - b.y1[j]);
            nx[j] = (b.y2[j] - b.y1[j]) / len[j];
            ny[j] = -(b.x2[j] - b.x1[j]) / len[j];
        }
        std::string points;
        char line[128];
        const auto add = [&](double x, double y, double mx, double my, double l) {
            for (const double d : depths) {
                std::snprintf(line, sizeof line, "%.17g %.17g\n", x - d * l * mx, y - d * l * my);
                points += line;
            }
        };
        for (size_t j = 0; j < n; ++j) {
            add(0.5 * (b.x1[j] + b.x2[j]), 0.5 * (b.y1[j] + b.y2[j]), nx[j], ny[j], len[j]);
            // The element before j on its boundary: the one that ends at j's first point.
            size_t p = j;
            for (size_t k = 0; k < n; ++k) {
                if (b.boundary[k] == b.boundary[j] && b.x2[k] == b.x1[j] && b.y2[k] == b.y1[j]) p = k;
            }
            const double mx = nx[j] + nx[p], my = ny[j] + ny[p], m = std::hypot(mx, my);
            add(b.x1[j], b.y1[j], mx / m, my / m, std::fmin(len[j], len[p]));
        }
        const std::string dir = bem_test::make_work_dir();
        bem_test::write_file(dir + "/probes.txt", points);
        const bem_test::ProgramRun run = bem_test::run_command(
            {kTool, c.program, kExamples + "/" + c.file, "--points", "probes.txt", "--csv", "probes.csv", "-q"}, dir);
        ASSERT_EQ(run.exit_status, 0) << run.err;
        const auto rows = csv_values(bem_test::read_file(dir + "/probes.csv"));
        ASSERT_EQ(rows.size(), 6 * n);
        for (size_t i = 0; i < rows.size(); i += 3) {
            const bool end = i % 6 != 0;
            for (const size_t col : c.columns) {
                const double far = rows[i][col], near = rows[i + 1][col], on = rows[i + 2][col];
                const double rounding = 2e-9 * (std::fabs(near) + std::fabs(far));
                if (end && c.program == "elastic2d") {
                    // No limit there (the displacement grows like ln(1/d)):
                    // the mean of the two node values.
                    const size_t j = i / 6;
                    size_t p = j;
                    for (size_t k = 0; k < n; ++k) {
                        if (b.boundary[k] == b.boundary[j] && b.x2[k] == b.x1[j] && b.y2[k] == b.y1[j]) p = k;
                    }
                    const std::vector<double>& node = col == 3 ? b.ux : b.uy;
                    EXPECT_NEAR(on, 0.5 * (node[j] + node[p]), rounding + 1e-12) << c.file << " end " << j + 1;
                    continue;
                }
                EXPECT_LE(std::fabs(on - near), 0.2 * std::fabs(far - near) + rounding)
                    << c.file << (end ? " end" : " mid-point") << " of element " << i / 6 + 1 << ": at 1e-4 " << far
                    << ", at 1e-5 " << near << ", on the boundary " << on;
            }
        }
    }
}

}  // namespace
