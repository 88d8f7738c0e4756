// Known elastic fields reproduced through the stages: uniform tension and
// pure shear on squares, and the thick cylinder under internal pressure,
// against their closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "common/solve_system.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/check_geometry.hpp"
#include "elastostatics/element_geometry.hpp"
#include "elastostatics/evaluate_interior.hpp"
#include "elastostatics/workspace.hpp"
#include "tests/support/allocation_counter.hpp"

namespace {

using namespace elastostatics;

constexpr double kPi = 3.14159265358979;

// The driver's arrays.
using Problem = Workspace;

Problem& fresh_problem(float mu, float nu) {
    static Problem p;
    p.model = ProblemModel{};
    p.model.material = Material{mu, nu};
    return p;
}

struct Vertex {
    double x, y;
};

// Appends a closed polygon, each side cut into per_side equal elements, as
// one more boundary.
void add_boundary(Problem& p, const std::vector<Vertex>& corners, int per_side) {
    ProblemModel& m = p.model;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const Vertex a = corners[c];
        const Vertex b = corners[(c + 1) % corners.size()];
        for (int e = 0; e < per_side; ++e) {
            const double t = static_cast<double>(e) / per_side;
            ++m.num_elements;
            p.point_x[m.num_elements] = static_cast<float>(a.x + t * (b.x - a.x));
            p.point_y[m.num_elements] = static_cast<float>(a.y + t * (b.y - a.y));
        }
    }
    ++m.num_boundaries;
    m.last_node[m.num_boundaries] = m.num_elements;
}

std::vector<Vertex> circle(double radius, int count, bool clockwise) {
    std::vector<Vertex> v;
    for (int i = 0; i < count; ++i) {
        const double a = (clockwise ? -1.0 : 1.0) * 2.0 * kPi * i / count;
        v.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return v;
}

std::vector<Vertex> square(double side, double angle_degrees) {
    const double c = std::cos(angle_degrees * kPi / 180.0), s = std::sin(angle_degrees * kPi / 180.0);
    std::vector<Vertex> v;
    for (const Vertex& q : {Vertex{0, 0}, Vertex{side, 0}, Vertex{side, side}, Vertex{0, side}}) {
        v.push_back({c * q.x - s * q.y, s * q.x + c * q.y});
    }
    return v;
}

// An exact field: displacement (ux, uy) and stress (sxx, sxy, syy) at (x, y).
struct State {
    double ux, uy, sxx, sxy, syy;
};
using Field = std::function<State(double x, double y)>;

// A uniform stress in plane strain, with no rigid motion.
Field uniform_stress(double mu, double nu, double sxx, double sxy, double syy) {
    return [=](double x, double y) {
        const double exx = (sxx - nu * (sxx + syy)) / (2 * mu);
        const double eyy = (syy - nu * (sxx + syy)) / (2 * mu);
        const double exy = sxy / (2 * mu);
        return State{exx * x + exy * y, exy * x + eyy * y, sxx, sxy, syy};
    };
}

// Lame: a thick cylinder a < r < b with internal pressure p, plane strain.
Field thick_cylinder(double mu, double nu, double a, double b, double p) {
    const double c1 = p * a * a / (b * b - a * a);
    const double c2 = p * a * a * b * b / (b * b - a * a);
    return [=](double x, double y) {
        const double r = std::hypot(x, y), c = x / r, s = y / r;
        const double ur = ((1 - 2 * nu) * c1 * r + c2 / r) / (2 * mu);
        const double sr = c1 - c2 / (r * r), st = c1 + c2 / (r * r);
        return State{ur * c, ur * s, sr * c * c + st * s * s, (sr - st) * c * s, sr * s * s + st * c * c};
    };
}

// Boundary values from the field at each node: the displacement where
// displacement_prescribed(node) says so (code 0), else the traction (code 1).
void prescribe(Problem& p, const Field& field, const std::function<bool(double, double)>& displacement_prescribed) {
    const ProblemModel& m = p.model;
    for (int j = 1; j <= m.num_elements; ++j) {
        int e = element_end(m, j);
        if (e == m.num_elements + 1) e = 1;
        const float xm = midpoint(p.point_x[j], p.point_x[e]);
        const float ym = midpoint(p.point_y[j], p.point_y[e]);
        const double dx = p.point_x[e] - p.point_x[j], dy = p.point_y[e] - p.point_y[j];
        const double len = std::hypot(dx, dy), nx = dy / len, ny = -dx / len;
        const State s = field(xm, ym);
        const bool displacement = displacement_prescribed(xm, ym);
        p.code[2 * j - 1] = p.code[2 * j] = displacement ? 0 : 1;
        p.bc_value[2 * j - 1] = static_cast<float>(displacement ? s.ux : s.sxx * nx + s.sxy * ny);
        p.bc_value[2 * j] = static_cast<float>(displacement ? s.uy : s.sxy * nx + s.syy * ny);
    }
}

void add_interior(Problem& p, double x, double y) {
    ++p.model.num_interior;
    p.int_x[p.model.num_interior] = static_cast<float>(x);
    p.int_y[p.model.num_interior] = static_cast<float>(y);
}

// The stages of a run after the reading; true when the system was solved.
bool solve(Problem& p) {
    EXPECT_FALSE(check_geometry(p.model, p.point_x, p.point_y, p.int_x, p.int_y).refused);
    assemble_system(p.model, p.point_x, p.point_y, p.mid_x, p.mid_y, p.matrix_g, p.matrix_h, p.bc_value, p.rhs, p.code);
    float det = 0;
    const bool solved = bem::solve_system(p.matrix_g, p.rhs, det, static_cast<short>(2 * p.model.num_elements),
                                          bem::SingularText::numbered);
    evaluate_interior(p.model, p.bc_value, p.rhs, p.code, p.int_x, p.int_y, p.point_x, p.point_y, p.int_stress,
                      p.int_disp);
    return solved;
}

// Largest errors at the interior points: displacement relative to the
// largest exact displacement there, stress relative to scale.
struct Errors {
    double centre_displacement, displacement, stress;
};

Errors interior_errors(const Problem& p, const Field& field, double stress_scale) {
    double du = 0, umax = 0, ds = 0;
    for (int i = 1; i <= p.model.num_interior; ++i) {
        const State s = field(p.int_x[i], p.int_y[i]);
        du = std::max({du, std::fabs(p.int_disp[2 * i - 1] - s.ux), std::fabs(p.int_disp[2 * i] - s.uy)});
        umax = std::max(umax, std::hypot(s.ux, s.uy));
        ds = std::max({ds, std::fabs(p.int_stress[3 * i - 2] - s.sxx), std::fabs(p.int_stress[3 * i - 1] - s.sxy),
                       std::fabs(p.int_stress[3 * i] - s.syy)});
    }
    const State c = field(p.int_x[1], p.int_y[1]);
    const double dc = std::hypot(p.int_disp[1] - c.ux, p.int_disp[2] - c.uy) / std::hypot(c.ux, c.uy);
    return Errors{dc, du / umax, ds / stress_scale};
}

constexpr double kSigma = 100.0;

TEST(InteriorEvaluation, ExactBoundaryValuesOfUniformTensionGiveTheCentreField) {
    // The stage alone: the solution vector holds the exact tractions over mu
    // (code 0), bc_value the exact displacements.
    const double mu = 1.0, nu = 0.25;
    Problem& p = fresh_problem(1.0f, 0.25f);
    add_boundary(p, square(1.0, 0.0), 12);
    ASSERT_EQ(p.model.num_elements, 48);
    const Field field = uniform_stress(mu, nu, kSigma, 0, 0);
    prescribe(p, field, [](double, double) { return false; });  // tractions first
    const UnknownVector tractions = p.bc_value;
    prescribe(p, field, [](double, double) { return true; });
    for (int k = 1; k <= 96; ++k) p.rhs[k] = static_cast<float>(tractions[k] / mu);
    p.point_x[49] = p.point_x[1];
    p.point_y[49] = p.point_y[1];
    add_interior(p, 0.5, 0.5);
    p.int_disp[1] = p.int_stress[1] = 1e6f;  // the sums start from 0
    evaluate_interior(p.model, p.bc_value, p.rhs, p.code, p.int_x, p.int_y, p.point_x, p.point_y, p.int_stress,
                      p.int_disp);
    const double ux = (1 - nu) * kSigma / (4 * mu), uy = -nu * kSigma / (4 * mu);
    EXPECT_NEAR(p.int_disp[1], ux, 1e-5 * ux);
    EXPECT_NEAR(p.int_disp[2], uy, 1e-5 * std::fabs(uy));
    EXPECT_NEAR(p.int_stress[1], kSigma, 5e-4 * kSigma);
    EXPECT_LT(std::fabs(p.int_stress[2]), 1e-3 * kSigma);
    EXPECT_LT(std::fabs(p.int_stress[3]), 1e-3 * kSigma);
    // The sorted boundary vectors: displacements stay, tractions are mu times the solution.
    EXPECT_EQ(p.bc_value[25], static_cast<float>(field(1.0, 1.0 / 24).ux));
    EXPECT_EQ(p.rhs[25], tractions[25]);
}

// Full runs: the boundary is solved first, which costs accuracy near the
// corners. The bounds are the measured errors with a margin; the centre
// error is relative to the centre displacement, the others to the largest
// displacement at the points and to sigma.
struct FieldCase {
    const char* name;
    double angle;  // of the square, degrees
    double sxx, sxy, syy;
    bool mixed;  // tractions on the sides x > 0.99 or y > 0.99 of the unrotated square
    double centre_bound, displacement_bound, stress_bound;
};

// Test names stay the same in every build: the case is shown by its name,
// not as bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FullRun : public testing::TestWithParam<FieldCase> {};

TEST_P(FullRun, ReproducesTheUniformField) {
    const FieldCase& c = GetParam();
    const double mu = 2.0, nu = 0.3;
    Problem& p = fresh_problem(2.0f, 0.3f);
    add_boundary(p, square(1.0, c.angle), 12);
    const Field field = uniform_stress(mu, nu, c.sxx, c.sxy, c.syy);
    const bool mixed = c.mixed;
    prescribe(p, field, [mixed](double x, double y) { return !mixed || (x < 0.99 && y < 0.99); });
    const double a = c.angle * kPi / 180.0;
    for (const Vertex& q : {Vertex{0.5, 0.5}, Vertex{0.25, 0.75}, Vertex{0.8, 0.3}}) {
        add_interior(p, std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y);
    }
    ASSERT_TRUE(solve(p));
    const Errors err = interior_errors(p, field, kSigma);
    EXPECT_LT(err.centre_displacement, c.centre_bound) << c.name;
    EXPECT_LT(err.displacement, c.displacement_bound) << c.name;
    EXPECT_LT(err.stress, c.stress_bound) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Squares, FullRun,
                         // Measured: centre 1.1e-5, 6.3e-3, 1.1e-5, 4.0e-4, 1.1e-5; all points
                         // 1.6e-3, 4.2e-3, 1.1e-3, 1.8e-3, 2.0e-3; stress 5.5e-3, 2.1e-3,
                         // 5.7e-3, 2.9e-3, 5.3e-3 of sigma.
                         testing::Values(FieldCase{"tension_displacements", 0, kSigma, 0, 0, false, 1e-4, 3e-3, 1e-2},
                                         FieldCase{"tension_mixed", 0, kSigma, 0, 0, true, 1e-2, 8e-3, 4e-3},
                                         FieldCase{"tension_rotated_30", 30, kSigma, 0, 0, false, 1e-4, 2e-3, 1e-2},
                                         FieldCase{"shear_mixed", 0, 0, kSigma, 0, true, 1e-3, 3e-3, 5e-3},
                                         FieldCase{"shear_rotated_30", 30, 0, kSigma, 0, false, 1e-4, 3e-3, 1e-2}),
                         [](const testing::TestParamInfo<FieldCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

// Annulus 1 < r < 2 under internal pressure: the exact displacement on the
// outer boundary, the pressure on the hole (listed clockwise).
Errors thick_cylinder_errors(int per_boundary) {
    const double mu = 1.0, nu = 0.3, pressure = 10.0;
    Problem& p = fresh_problem(1.0f, 0.3f);
    add_boundary(p, circle(2.0, per_boundary, false), 1);
    add_boundary(p, circle(1.0, per_boundary, true), 1);
    const Field field = thick_cylinder(mu, nu, 1.0, 2.0, pressure);
    prescribe(p, field, [](double x, double y) { return std::hypot(x, y) > 1.5; });
    for (double angle : {0.3, 1.4, 2.9, 4.0, 5.5}) add_interior(p, 1.5 * std::cos(angle), 1.5 * std::sin(angle));
    EXPECT_TRUE(solve(p));
    return interior_errors(p, field, pressure);
}

TEST(ThickCylinder, InteriorFieldConvergesToTheClosedForm) {
    const Errors coarse = thick_cylinder_errors(8);
    const Errors medium = thick_cylinder_errors(16);
    const Errors fine = thick_cylinder_errors(25);
    EXPECT_LT(medium.displacement, coarse.displacement);
    EXPECT_LT(fine.displacement, medium.displacement);
    EXPECT_LT(medium.stress, coarse.stress);
    EXPECT_LT(fine.stress, medium.stress);
    // Measured with 25 elements per boundary: 1.5e-2 and 3.2e-2.
    EXPECT_LT(fine.displacement, 0.02);
    EXPECT_LT(fine.stress, 0.05);
}

TEST(Assembly, BlocksCarryTheCopiedG21AndTheFreeTerm) {
    // Two boundaries; every x code 0 and every y code 1, so that the x
    // columns are G scaled by mu and the y columns are -H.
    Problem& p = fresh_problem(4.0f, 0.25f);
    add_boundary(p, square(1.0, 0.0), 3);
    add_boundary(p, {{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}}, 1);
    for (int j = 1; j <= p.model.num_elements; ++j) {
        p.code[2 * j - 1] = 0;
        p.code[2 * j] = 1;
        p.bc_value[2 * j - 1] = p.bc_value[2 * j] = 0.0f;
    }
    assemble_system(p.model, p.point_x, p.point_y, p.mid_x, p.mid_y, p.matrix_g, p.matrix_h, p.bc_value, p.rhs, p.code);
    // The last node of each boundary closes on the first point of that boundary.
    EXPECT_FLOAT_EQ(p.mid_x[12], 0.0f);
    EXPECT_FLOAT_EQ(p.mid_y[12], 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(p.mid_x[16], 0.5f);
    EXPECT_FLOAT_EQ(p.mid_y[16], 0.4f);
    for (int j = 1; j <= p.model.num_elements; ++j) {
        for (int k = 1; k <= p.model.num_elements; ++k) {
            // G(2j, 2k-1) is a copy of G(2j-1, 2k): column 2k-1 scaled, column 2k moved to matrix_h with -.
            EXPECT_EQ(p.matrix_g[2 * j][2 * k - 1],
                      bem::to_single(-static_cast<double>(p.matrix_h[2 * j - 1][2 * k]) * 4.0));
        }
        EXPECT_EQ(p.matrix_h[2 * j - 1][2 * j - 1], 0.5f);
        EXPECT_EQ(p.matrix_h[2 * j][2 * j - 1], 0.0f);
        EXPECT_EQ(p.matrix_g[2 * j][2 * j], -0.5f);
        EXPECT_EQ(p.matrix_g[2 * j - 1][2 * j], 0.0f);
    }
}

TEST(Stages, NothingIsAllocatedWhileComputing) {
    Problem& p = fresh_problem(1.0f, 0.25f);
    add_boundary(p, square(1.0, 0.0), 6);
    add_boundary(p, {{0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}}, 2);
    const Field field = uniform_stress(1.0, 0.25, kSigma, 0, 0);
    prescribe(p, field, [](double x, double) { return x < 0.99; });
    add_interior(p, 0.2, 0.2);
    add_interior(p, 0.8, 0.7);
    const long before = bem_test::allocation_count();
    const bool solved = solve(p);
    EXPECT_EQ(bem_test::allocation_count(), before);
    EXPECT_TRUE(solved);
}

}  // namespace
