/*
 * Classifies each point, then fills its row of values by a sum over the elements, by the boundary
 * limit, or not at all. Worker threads take chunks of points from a shared counter and write
 * straight into the result arrays, while the element table and the material constants are built
 * beforehand and only read. The calling thread works too, so the result is complete even if no
 * other thread starts.
 */
#include "bem_field/evaluate_field.hpp"

#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "bem_field/boundary_limit.hpp"
#include "bem_field/potential_point.hpp"

namespace bem_field {
namespace {

// Points a worker takes at a time: larger chunks touch the shared counter less often, smaller ones
// spread costly points better.
constexpr size_t kChunk = 64;

void elastic_point(const SolvedBoundary& b, const ElementTable& e, const exact_kernels::ElasticConstants& m, double px,
                   double py, double* out) {
    double sum[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    // The second-end arrays are filled only for values that vary along the element, so their being
    // empty selects the constant integrals.
    const bool linear = !b.ux_second.empty();
    for (int j = 0; j < e.count; ++j) {
        const auto k = static_cast<size_t>(j);
        if (linear) {
            const double first[4] = {b.ux[k], b.uy[k], b.tx[k], b.ty[k]};
            const double second[4] = {b.ux_second[k], b.uy_second[k], b.tx_second[k], b.ty_second[k]};
            exact_kernels::elastic_element_field_linear(px, py, e.x1[k], e.y1[k], e.tx[k], e.ty[k], e.length[k], first,
                                                        second, m, sum);
        } else {
            exact_kernels::elastic_element_field(px, py, e.x1[k], e.y1[k], e.tx[k], e.ty[k], e.length[k], b.ux[k],
                                                 b.uy[k], b.tx[k], b.ty[k], m, sum);
        }
    }
    // The kernels add into `sum`; von Mises is not linear in the stresses, so it can only follow
    // once the sums are complete.
    for (int i = 0; i < 5; ++i) out[i] = sum[i];
    out[5] = von_mises(sum[2], sum[3], sum[4], sigma_z_ratio(b));
}

}  // namespace

void evaluate_point(const SolvedBoundary& b, const ElementTable& e, const exact_kernels::ElasticConstants& m, double px,
                    double py, double* out) {
    switch (b.family) {
        case Family::constant_potential: potential_constant_point(b, e, px, py, out); return;
        case Family::linear_potential: potential_linear_point(b, e, px, py, out); return;
        case Family::elastic: elastic_point(b, e, m, px, py, out); return;
    }
}

FieldValues evaluate_field(const SolvedBoundary& b, const std::vector<double>& x, const std::vector<double>& y,
                           int threads) {
    const ElementTable table = build_element_table(b);
    // The potential programs get zeroed constants, since evaluate_point passes the material on for
    // the elastic family alone.
    const exact_kernels::ElasticConstants material =
        b.family == Family::elastic ? exact_kernels::elastic_constants(b.shear_modulus, b.poisson_ratio)
                                    : exact_kernels::ElasticConstants{};
    FieldValues f;
    f.stride = quantity_count(b.family);
    f.plane_stress = b.plane_stress;
    const size_t count = x.size();
    const auto stride = static_cast<size_t>(f.stride);
    f.kind.assign(count, PointKind::outside);
    // NaN everywhere first, so a point outside needs no further write.
    f.values.assign(count * stride, NAN);

    std::atomic<size_t> next_chunk{0};
    const auto work = [&]() {
        for (;;) {
            // fetch_add returns the old value, so no two workers get the same chunk, and a start
            // at or past `count` means the work is done.
            const size_t start = next_chunk.fetch_add(kChunk);
            if (start >= count) return;
            const size_t end = start + kChunk < count ? start + kChunk : count;
            for (size_t p = start; p < end; ++p) {
                const PointClass c = inside_test(table, b.exterior, x[p], y[p]);
                f.kind[p] = c.kind;
                // Each point owns its own `stride` values and its own entry in `kind`, so the
                // workers need no lock.
                double* out = f.values.data() + p * stride;
                if (c.kind == PointKind::inside) {
                    evaluate_point(b, table, material, x[p], y[p], out);
                } else if (c.kind == PointKind::on_boundary) {
                    boundary_limit(b, table, material, c.element, c.position, out);
                }
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; one worker is then used.
    unsigned n = threads > 0 ? static_cast<unsigned>(threads) : std::thread::hardware_concurrency();
    if (n == 0) n = 1;
    // Rounds up to whole chunks: 130 points give (130 + 63) / 64 = 3, and a fourth thread would
    // find nothing to do.
    const size_t useful = (count + kChunk - 1) / kChunk;
    if (n > useful) n = useful > 0 ? static_cast<unsigned>(useful) : 1u;
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread is the first worker.
    for (unsigned t = 1; t < n; ++t) {
        // A thread the system cannot start (no memory for its stack, a
        // process limit) leaves its share to the others: the chunks are
        // taken in turn, so fewer workers still cover every point.
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    // The workers hold references to locals of this function, so they must finish before it
    // returns.
    for (std::thread& t : pool) t.join();
    return f;
}

}  // namespace bem_field
