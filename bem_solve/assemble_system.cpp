#include "bem_solve/assemble_system.hpp"

#include <numbers>

#include "bem_solve/parallel_rows.hpp"
#include "exact_kernels/elastic_integrals.hpp"
#include "exact_kernels/laplace_integrals.hpp"

namespace bem_solve {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kChunk = 16;

// The G and H integrals (without 1/2 pi) of element j seen from node i;
// on its own element H is the free term pi and G its closed form at the
// mid-point.
void constant_integrals(const Elements& e, int i, int j, double& g, double& h) {
    const auto uj = static_cast<size_t>(j);
    const auto ui = static_cast<size_t>(i);
    exact_kernels::LaplaceConstant c;
    exact_kernels::laplace_constant(e.mid_x[ui], e.mid_y[ui], e.x1[uj], e.y1[uj], e.tx[uj], e.ty[uj], e.length[uj], c);
    g = c.g;
    h = i == j ? kPi : c.h;
}

// pi u_i + sum H_ij u_j = sum G_ij q_j: where q is unknown its column is G,
// where u is, -H; the other one multiplies the prescribed value.
void assemble_constant(const Problem& p, const Elements& e, int threads, DenseSystem& s) {
    Progress progress = start_progress("assembly", s.n);
    parallel_rows(s.n, threads, kChunk, progress, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            double* row = row_of(s, i);
            double b = 0.0;
            for (int j = 0; j < s.n; ++j) {
                double g, h;
                constant_integrals(e, i, j, g, h);
                const auto uj = static_cast<size_t>(j);
                if (p.code[uj] <= 0) {
                    row[j] = g;
                    b += h * p.value[uj];
                } else {
                    row[j] = -h;
                    b -= g * p.value[uj];
                }
            }
            s.b[static_cast<size_t>(i)] = b;
        }
    });
    finish_progress(progress);
}

// Row i of H (one column a node) and G (one column an element end) for
// the linear elements, collocated at node i.
void linear_row(const Elements& e, int i, double* h, double* g) {
    const int n = e.count;
    for (int c = 0; c < n; ++c) h[c] = 0.0;
    for (int c = 0; c < 2 * n; ++c) g[c] = 0.0;
    const auto ui = static_cast<size_t>(i);
    const double px = e.x1[ui], py = e.y1[ui];
    const int before = i == 0 ? n - 1 : i - 1;
    for (int k = 0; k < n; ++k) {
        const auto uk = static_cast<size_t>(k);
        if (k == i || k == before) {
            // The element touches node i: r.n = 0 along it, so H adds
            // nothing; G in closed form, F1 the shape function that is 1 at
            // node i: G1 = L (3/2 - ln L) / 2, G2 = L (1/2 - ln L) / 2.
            const double len = e.length[uk];
            const double g_near = len * (1.5 - std::log(len)) / 2.0;
            const double g_far = len * (0.5 - std::log(len)) / 2.0;
            g[2 * k] = k == i ? g_near : g_far;
            g[2 * k + 1] = k == i ? g_far : g_near;
            continue;
        }
        exact_kernels::LaplaceLinear c;
        exact_kernels::laplace_linear(px, py, e.x1[uk], e.y1[uk], e.tx[uk], e.ty[uk], e.length[uk], c);
        const int second = k + 1 == n ? 0 : k + 1;
        h[k] += c.h1;
        h[second] += c.h2;
        g[2 * k] = c.g1;
        g[2 * k + 1] = c.g2;
        // A constant potential carries no flux: the diagonal closes the row sum.
        h[i] -= c.h1 + c.h2;
    }
    // Nodes running clockwise (the region outside): the free term 2 pi is missing.
    if (h[i] < 0.0) h[i] += 2.0 * kPi;
}

// The unknown of each node from the codes of its two ends, as pot_linear
// chooses it: the flux of a potential end moves to the left-hand side in
// the place of the node's potential, or joins the flux already there.
void apply_linear_conditions(const Problem& p, int n, double* h, double* g) {
    const auto exchange = [&](int node, int k) {
        const double t = h[node];
        h[node] = -g[k];
        g[k] = -t;
    };
    const auto merge = [&](int node, int k) {
        h[node] -= g[k];
        g[k] = 0.0;
    };
    const std::vector<int>& code = p.code;
    for (int j = 0; j < n; ++j) {
        for (int r = 0; r < 2; ++r) {
            const int k = 2 * j + r;
            if (code[static_cast<size_t>(k)] >= 1) continue;
            if (k == 2 * n - 1) {
                if (code[0] >= 1) {
                    exchange(0, k);
                } else {
                    merge(0, k);
                }
            } else if ((j == 0 && r == 0) || r == 1 || code[static_cast<size_t>(2 * j - 1)] == 1) {
                exchange(j + r, k);
            } else {
                merge(j, k);
            }
        }
    }
}

void assemble_linear(const Problem& p, const Elements& e, int threads, DenseSystem& s) {
    Progress progress = start_progress("assembly", s.n);
    const int n = s.n;
    parallel_rows(n, threads, kChunk, progress, [&](int begin, int end) {
        std::vector<double> g(static_cast<size_t>(2 * n));
        for (int i = begin; i < end; ++i) {
            double* h = row_of(s, i);
            linear_row(e, i, h, g.data());
            apply_linear_conditions(p, n, h, g.data());
            double b = 0.0;
            for (int k = 0; k < 2 * n; ++k) b += g[static_cast<size_t>(k)] * p.value[static_cast<size_t>(k)];
            s.b[static_cast<size_t>(i)] = b;
        }
    });
    finish_progress(progress);
}

// The 2 x 2 blocks of element k seen from node j: H (traction kernel) and G
// (displacement kernel), from the field of unit node values.
void elastic_blocks(const Elements& e, const exact_kernels::ElasticConstants& m, int j, int k, double h[4],
                    double g[4]) {
    const auto uj = static_cast<size_t>(j);
    const auto uk = static_cast<size_t>(k);
    if (j == k) {
        // Its own element: the free term of a smooth boundary, and G in closed
        // form, the logarithm integrating to 2 a (1 - ln a) over the
        // half-length a and the direction cosines constant along the element.
        const double a = 0.5 * e.length[uk];
        const double log_term = 2.0 * a * (1.0 - std::log(a)) * m.c34;
        const double tx = e.tx[uk], ty = e.ty[uk], len = e.length[uk];
        h[0] = 0.5, h[1] = 0.0, h[2] = 0.0, h[3] = 0.5;
        g[0] = (log_term + tx * tx * len) * m.c_disp;
        g[1] = g[2] = tx * ty * len * m.c_disp;
        g[3] = (log_term + ty * ty * len) * m.c_disp;
        return;
    }
    const double px = e.mid_x[uj], py = e.mid_y[uj];
    const double unit[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    double out[4][5] = {};
    for (int c = 0; c < 4; ++c) {
        exact_kernels::elastic_element_field(px, py, e.x1[uk], e.y1[uk], e.tx[uk], e.ty[uk], e.length[uk], unit[c][0],
                                             unit[c][1], unit[c][2], unit[c][3], m, out[c]);
    }
    // u(P) += G t - H u: blocks by rows (x, y) and columns (x, y).
    h[0] = -out[0][0], h[1] = -out[1][0], h[2] = -out[0][1], h[3] = -out[1][1];
    g[0] = out[2][0], g[1] = out[3][0], g[2] = out[2][1], g[3] = out[3][1];
}

void assemble_elastic(const Problem& p, const Elements& e, int threads, DenseSystem& s) {
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(p.shear_modulus, p.poisson_ratio);
    const double mu = p.shear_modulus;
    Progress progress = start_progress("assembly", e.count);
    parallel_rows(e.count, threads, 4, progress, [&](int begin, int end) {
        for (int j = begin; j < end; ++j) {
            double* rows[2] = {row_of(s, 2 * j), row_of(s, 2 * j + 1)};
            double b[2] = {0.0, 0.0};
            for (int k = 0; k < e.count; ++k) {
                double h[4], g[4];
                elastic_blocks(e, m, j, k, h, g);
                for (int c = 0; c < 2; ++c) {
                    const auto col = 2 * static_cast<size_t>(k) + static_cast<size_t>(c);
                    const double v = p.value[col];
                    for (int r = 0; r < 2; ++r) {
                        const double hh = h[2 * r + c], gg = g[2 * r + c];
                        if (p.code[col] > 0) {
                            rows[r][col] = -hh;
                            b[r] -= gg * v;
                        } else {
                            rows[r][col] = mu * gg;
                            b[r] += hh * v;
                        }
                    }
                }
            }
            s.b[2 * static_cast<size_t>(j)] = b[0];
            s.b[2 * static_cast<size_t>(j) + 1] = b[1];
        }
    });
    finish_progress(progress);
}

}  // namespace

void constant_coefficients(const Problem& p, const Elements& e, int i, int j, double& a, double& known) {
    double g, h;
    constant_integrals(e, i, j, g, h);
    const bool flux_unknown = p.code[static_cast<size_t>(j)] <= 0;
    a = flux_unknown ? g : -h;
    known = flux_unknown ? h : -g;
}

void assemble_system(const Problem& p, const Elements& e, int threads, DenseSystem& s) {
    s.n = num_unknowns(p);
    const auto n = static_cast<size_t>(s.n);
    // Not cleared here: the threads that assemble a row touch its pages first.
    s.at.reset(new double[n * n]);
    s.b.assign(n, 0.0);
    switch (family_of(p.program)) {
        case Family::constant_potential: assemble_constant(p, e, threads, s); return;
        case Family::linear_potential: assemble_linear(p, e, threads, s); return;
        case Family::elastic: assemble_elastic(p, e, threads, s); return;
    }
}

}  // namespace bem_solve
