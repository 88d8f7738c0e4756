// The condition estimate of the diagnosis against the true 1-norm condition
// number, ||A||_1 ||A^-1||_1 with the inverse formed here by Gauss-Jordan
// elimination in double, on systems that the programs' own assembly stages
// build: within a factor of 10 (and never above it, Hager's estimate being
// a lower bound).
#include "diagnosis/condition_estimate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "common/solve_system.hpp"
#include "diagnosis/keep_system_copy.hpp"
#include "diagnosis/logarithmic_capacity.hpp"
#include "elastostatics/assemble_system.hpp"
#include "elastostatics/diagnose_problem.hpp"
#include "elastostatics/diagnose_system.hpp"
#include "elastostatics/workspace.hpp"
#include "potential_constant/assemble_system.hpp"
#include "potential_constant/diagnose_problem.hpp"
#include "potential_constant/diagnose_system.hpp"
#include "potential_constant/workspace.hpp"
#include "potential_linear/assemble_system.hpp"
#include "potential_linear/workspace.hpp"
#include "tests/support/allocation_counter.hpp"

namespace {

using Dense = std::vector<std::vector<double>>;

// Column j of m times the power of 2 that brings its largest magnitude
// into [0.5, 1): the matrix in the units where every unknown's column is
// alike in size, whose condition the estimate is of.
template <int Size>
Dense scaled_columns(const bem::RealMatrix<Size, Size>& m, int n) {
    Dense a(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0));
    for (int j = 0; j < n; ++j) {
        double largest = 0.0;
        for (int i = 0; i < n; ++i) largest = std::max(largest, std::fabs(static_cast<double>(m[i + 1][j + 1])));
        double scale = 1.0;
        while (largest * scale >= 1.0) scale /= 2.0;
        while (largest > 0.0 && largest * scale < 0.5) scale *= 2.0;
        for (int i = 0; i < n; ++i)
            a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = m[i + 1][j + 1] * scale;
    }
    return a;
}

// ||A||_1 ||A^-1||_1, the inverse by Gauss-Jordan with complete pivoting.
double true_condition(const Dense& m) {
    const int n = static_cast<int>(m.size());
    Dense a(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(2 * n), 0.0));
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    double norm = 0.0;
    for (int j = 0; j < n; ++j) {
        double column = 0.0;
        for (int i = 0; i < n; ++i) column += std::fabs(m[at(i)][at(j)]);
        norm = std::max(norm, column);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) a[at(i)][at(j)] = m[at(i)][at(j)];
        a[at(i)][at(n + i)] = 1.0;
    }
    std::vector<int> column_of(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) column_of[at(k)] = k;
    for (int k = 0; k < n; ++k) {
        int pr = k, pc = k;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (std::fabs(a[at(i)][at(j)]) > std::fabs(a[at(pr)][at(pc)])) pr = i, pc = j;
        std::swap(a[at(k)], a[at(pr)]);
        for (int i = 0; i < n; ++i) std::swap(a[at(i)][at(k)], a[at(i)][at(pc)]);
        std::swap(column_of[at(k)], column_of[at(pc)]);
        const double p = a[at(k)][at(k)];
        for (int j = 0; j < 2 * n; ++j) a[at(k)][at(j)] /= p;
        for (int i = 0; i < n; ++i) {
            if (i == k) continue;
            const double f = a[at(i)][at(k)];
            for (int j = 0; j < 2 * n; ++j) a[at(i)][at(j)] -= f * a[at(k)][at(j)];
        }
    }
    // Row k of the result belongs to unknown column_of[k]: the rows of A^-1
    // come permuted, which leaves its column sums unchanged.
    double inverse = 0.0;
    for (int j = 0; j < n; ++j) {
        double column = 0.0;
        for (int i = 0; i < n; ++i) column += std::fabs(a[at(i)][at(n + j)]);
        inverse = std::max(inverse, column);
    }
    return norm * inverse;
}

template <int Size>
void expect_close_estimate(const bem::RealMatrix<Size, Size>& m, int n, diagnosis::ConditionWorkspace& cw,
                           const char* what) {
    bem::RealVector<Size> b{};
    diagnosis::keep_system_copy(m, b, n, cw);
    const double estimate = diagnosis::condition_estimate(cw);
    const double exact = true_condition(scaled_columns(m, n));
    EXPECT_LE(estimate, exact * (1.0 + 1e-9)) << what;
    EXPECT_GE(estimate, exact / 10.0) << what;
}

void circle(potential_constant::Workspace& w, int n, double radius) {
    w.counts.num_elements = static_cast<short>(n);
    w.counts.num_boundaries = 0;
    for (int i = 1; i <= n; ++i) {
        const double t = 2.0 * std::numbers::pi * (i - 1) / n;
        w.point_x[i] = static_cast<float>(radius * std::cos(t));
        w.point_y[i] = static_cast<float>(radius * std::sin(t));
    }
}

void square(potential_constant::Workspace& w, int per_side) {
    const int n = 4 * per_side;
    w.counts.num_elements = static_cast<short>(n);
    w.counts.num_boundaries = 0;
    const float h = 1.0f / static_cast<float>(per_side);
    for (int k = 0; k < per_side; ++k) {
        const float t = h * static_cast<float>(k);
        w.point_x[1 + k] = t, w.point_y[1 + k] = 0.0f;
        w.point_x[1 + per_side + k] = 1.0f, w.point_y[1 + per_side + k] = t;
        w.point_x[1 + 2 * per_side + k] = 1.0f - t, w.point_y[1 + 2 * per_side + k] = 1.0f;
        w.point_x[1 + 3 * per_side + k] = 0.0f, w.point_y[1 + 3 * per_side + k] = 1.0f - t;
    }
}

void assemble(potential_constant::Workspace& w) {
    for (int j = 1; j <= w.counts.num_elements; ++j) w.bc_value[j] = 1.0f;
    potential_constant::assemble_system(potential_constant::kPotConst, w.counts, w.point_x, w.point_y, w.mid_x, w.mid_y,
                                        w.matrix_g, w.matrix_h, w.bc_value, w.rhs, w.code);
}

TEST(ConditionEstimate, ConstantElementSystems) {
    auto w = std::make_unique<potential_constant::Workspace>();
    struct Case {
        const char* what;
        int per_side;    // 0: the circle
        double radius;   // of the circle
        int flux_every;  // every k-th node prescribes the flux (0: none)
    };
    // The circle of radius 1/0.996064 is the degenerate scale of its
    // 32-gon: G nearly singular, a condition of several million.
    for (const Case& c :
         {Case{"square, Dirichlet", 5, 0, 0}, Case{"square, mixed", 5, 0, 2}, Case{"square, nearly Neumann", 6, 0, 1},
          Case{"circle r = 0.5", 0, 0.5, 0}, Case{"circle at the degenerate scale", 0, 1.0 / 0.996064, 0},
          Case{"circle at the degenerate scale, mixed", 0, 1.0 / 0.996064, 3}}) {
        if (c.per_side > 0) {
            square(*w, c.per_side);
        } else {
            circle(*w, 32, c.radius);
        }
        for (int j = 1; j <= w->counts.num_elements; ++j) {
            w->code[j] = static_cast<short>(c.flux_every > 0 && j % c.flux_every == 0 && j != 1 ? 1 : 0);
        }
        assemble(*w);
        expect_close_estimate(w->matrix_g, w->counts.num_elements, w->condition, c.what);
    }
}

TEST(ConditionEstimate, TheDegenerateScaleShowsAsCapacityOneAndAHugeCondition) {
    auto w = std::make_unique<potential_constant::Workspace>();
    // The 32-gon inscribed in the circle of radius r has a capacity a little
    // below r: 0.996064 r by this assembly (r = 1 and r = 0.5 agree on it).
    circle(*w, 32, 0.5);
    for (int j = 1; j <= 32; ++j) w->code[j] = 0;
    assemble(*w);
    diagnosis::keep_system_copy(w->matrix_g, w->rhs, 32, w->condition);
    const double small = diagnosis::condition_estimate(w->condition);
    double length[diagnosis::kMaxSystemOrder + 1];
    for (int j = 1; j <= 32; ++j) length[j] = 2.0 * 0.5 * std::sin(std::numbers::pi / 32);
    EXPECT_NEAR(diagnosis::logarithmic_capacity(w->condition, length, 1.0), 0.5 * 0.996064, 2e-4);

    circle(*w, 32, 1.0 / 0.996064);
    assemble(*w);
    diagnosis::keep_system_copy(w->matrix_g, w->rhs, 32, w->condition);
    const double large = diagnosis::condition_estimate(w->condition);
    for (int j = 1; j <= 32; ++j) length[j] = 2.0 / 0.996064 * std::sin(std::numbers::pi / 32);
    EXPECT_NEAR(diagnosis::logarithmic_capacity(w->condition, length, 1.0), 1.0, 1e-3);
    EXPECT_LT(small, 1e2);
    EXPECT_GT(large, 1e5);
}

TEST(ConditionEstimate, LinearElementSystem) {
    auto w = std::make_unique<potential_linear::Workspace>();
    const int per_side = 5, n = 4 * per_side;
    w->state.num_elements = n;
    for (int k = 0; k < per_side; ++k) {
        const float t = 0.2f * static_cast<float>(k);
        w->point_x[1 + k] = t, w->point_y[1 + k] = 0.0f;
        w->point_x[1 + per_side + k] = 1.0f, w->point_y[1 + per_side + k] = t;
        w->point_x[1 + 2 * per_side + k] = 1.0f - t, w->point_y[1 + 2 * per_side + k] = 1.0f;
        w->point_x[1 + 3 * per_side + k] = 0.0f, w->point_y[1 + 3 * per_side + k] = 1.0f - t;
    }
    for (const short flux_second_end : {short{0}, short{1}}) {
        for (int e = 1; e <= n; ++e) {
            w->code[2 * e - 1] = 0;
            w->code[2 * e] = flux_second_end;
            w->bc_value[2 * e - 1] = w->bc_value[2 * e] = 1.0f;
        }
        potential_linear::assemble_system(w->state, w->point_x, w->point_y, w->matrix_g, w->matrix_h, w->rhs,
                                          w->bc_value, w->code);
        expect_close_estimate(w->matrix_h, n, w->condition, flux_second_end ? "linear, mixed" : "linear, Dirichlet");
    }
}

TEST(ConditionEstimate, ElasticSystems) {
    auto w = std::make_unique<elastostatics::Workspace>();
    const int per_side = 4, n = 4 * per_side;
    w->model.num_elements = n;
    w->model.num_boundaries = 1;
    w->model.material = {1.0f, 0.3f};
    for (int k = 0; k < per_side; ++k) {
        const float t = 0.25f * static_cast<float>(k);
        w->point_x[1 + k] = t, w->point_y[1 + k] = 0.0f;
        w->point_x[1 + per_side + k] = 1.0f, w->point_y[1 + per_side + k] = t;
        w->point_x[1 + 2 * per_side + k] = 1.0f - t, w->point_y[1 + 2 * per_side + k] = 1.0f;
        w->point_x[1 + 3 * per_side + k] = 0.0f, w->point_y[1 + 3 * per_side + k] = 1.0f - t;
    }
    // All displacements prescribed; then tractions on all but the bottom side.
    for (const bool mixed : {false, true}) {
        for (int i = 1; i <= 2 * n; ++i) {
            w->code[i] = static_cast<short>(mixed && i > 2 * per_side ? 1 : 0);
            w->bc_value[i] = 0.0f;
        }
        elastostatics::assemble_system(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g, w->matrix_h,
                                       w->bc_value, w->rhs, w->code);
        expect_close_estimate(w->matrix_g, 2 * n, w->condition, mixed ? "elastic, mixed" : "elastic, displacements");
    }
}

TEST(ConditionEstimate, KnownMatricesAndASingularOne) {
    auto m = std::make_unique<bem::RealMatrix<3, 3>>();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) (*m)[i][j] = 0.0f;
    auto cw = std::make_unique<diagnosis::ConditionWorkspace>();
    // diag(1, 1e-3, 2) only measures its units: scaled, diag(0.5, 512e-3, 0.5),
    // condition 1.024.
    (*m)[1][1] = 1.0f, (*m)[2][2] = 1e-3f, (*m)[3][3] = 2.0f;
    diagnosis::keep_system_copy(*m, bem::RealVector<3>{}, 3, *cw);
    EXPECT_NEAR(diagnosis::condition_estimate(*cw), 512.0 * static_cast<double>(1e-3f) / 0.5, 1e-12);
    // [[1, 1, 0], [1, 1 + h, 0], [0, 0, 1]] with h = 2^-10: scaled by 1/2,
    // 1/2 and 1; the 2 x 2 block M/2 has ||M||_1 = 2 + h and
    // ||M^-1||_1 = (2 + h) / h, so the condition is (2 + h)^2 / h.
    const double h = 1.0 / 1024.0;
    (*m)[1][1] = (*m)[1][2] = (*m)[2][1] = 1.0f, (*m)[2][2] = static_cast<float>(1.0 + h), (*m)[3][3] = 1.0f;
    diagnosis::keep_system_copy(*m, bem::RealVector<3>{}, 3, *cw);
    EXPECT_NEAR(diagnosis::condition_estimate(*cw), (2.0 + h) * (2.0 + h) / h, 1e-6);
    (*m)[1][2] = (*m)[2][1] = 0.0f, (*m)[2][2] = 0.0f;
    diagnosis::keep_system_copy(*m, bem::RealVector<3>{}, 3, *cw);
    EXPECT_TRUE(std::isinf(diagnosis::condition_estimate(*cw)));
}

// The diagnosis runs on the workspace alone, warnings printed included:
// the degenerate circle with an interior point outside it gets two
// warnings here.
TEST(ConditionEstimate, TheDiagnosisAllocatesNothing) {
    auto w = std::make_unique<potential_constant::Workspace>();
    circle(*w, 32, 1.0 / 0.996064);
    for (int j = 1; j <= 32; ++j) w->code[j] = 0;
    w->counts.num_interior = 1;
    w->int_x[1] = 2.0f, w->int_y[1] = 0.0f;
    w->counts.input_name = "in.dat";
    assemble(*w);
    const long before = bem_test::allocation_count();
    potential_constant::diagnose_problem("pot_const", w->counts, w->point_x, w->point_y, w->code, w->bc_value, w->int_x,
                                         w->int_y);
    diagnosis::keep_system_copy(w->matrix_g, w->rhs, 32, w->condition);
    potential_constant::diagnose_system("pot_const", w->counts, w->point_x, w->point_y, w->code, w->bc_value,
                                        w->matrix_g, w->rhs, false, w->condition);
    EXPECT_EQ(bem_test::allocation_count(), before);
    EXPECT_GT(w->condition.norm1, 0.0);
}

// The same for elastic2d on the square held all round at nu = 0.49999 (a
// warning before the solve, and the digits after it), and on two squares
// of which the second is held by nothing (a body's free motions).
TEST(ConditionEstimate, TheElasticDiagnosisAllocatesNothing) {
    auto w = std::make_unique<elastostatics::Workspace>();
    w->model.input_name = "in.dat";
    w->model.num_elements = 8;
    w->model.num_boundaries = 2;
    w->model.last_node[1] = 4;
    w->model.last_node[2] = 8;
    w->model.material = {1.0f, 0.49999f};
    const float x[9] = {0, 0, 1, 1, 0, 2, 3, 3, 2}, y[9] = {0, 0, 0, 1, 1, 0, 0, 1, 1};
    for (int j = 1; j <= 8; ++j) {
        w->point_x[j] = x[j], w->point_y[j] = y[j];
        w->code[2 * j - 1] = w->code[2 * j] = static_cast<short>(j > 4 ? 1 : 0);
        w->bc_value[2 * j - 1] = w->bc_value[2 * j] = 0.0f;
    }
    w->bc_value[3] = 0.1f;  // node 2 pulled along x
    const long before = bem_test::allocation_count();
    for (const int n : {8, 4}) {
        w->model.num_elements = static_cast<short>(n);
        w->model.num_boundaries = static_cast<short>(n == 8 ? 2 : 1);
        elastostatics::assemble_system(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y, w->matrix_g, w->matrix_h,
                                       w->bc_value, w->rhs, w->code);
        const bool undetermined = elastostatics::diagnose_problem(w->model, w->point_x, w->point_y, w->mid_x, w->mid_y,
                                                                  w->code, w->int_x, w->int_y);
        EXPECT_EQ(undetermined, n == 8);
        diagnosis::keep_system_copy(w->matrix_g, w->rhs, 2 * n, w->condition);
        float det = 0.0f;
        bem::solve_system(w->matrix_g, w->rhs, det, static_cast<short>(2 * n), bem::SingularText::numbered);
        elastostatics::diagnose_system(w->model, w->point_x, w->point_y, w->code, w->bc_value, w->matrix_g, w->rhs,
                                       undetermined, w->condition);
    }
    EXPECT_EQ(bem_test::allocation_count(), before);
}

}  // namespace
