// Speed of bem_field's evaluation: a 200 x 200 grid over a 100-element
// circle (50 elements for elastic2d, its capacity), on one thread and on
// all hardware threads. The counter "evaluations" is element-point pairs
// a second: each point costs one inside test and one evaluation, each a
// loop over every element.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "bem_field/element_table.hpp"
#include "bem_field/evaluate_field.hpp"
#include "bem_field/point_set.hpp"
#include "bem_field/write_csv.hpp"

namespace {

using namespace bem_field;

// A circle of radius 1 in n chords, anticlockwise, with smooth made-up
// boundary values (the speed does not depend on them).
SolvedBoundary circle(Family family, int n) {
    SolvedBoundary b;
    b.family = family;
    b.program = family == Family::elastic            ? problem_files::Program::elastic2d
                : family == Family::linear_potential ? problem_files::Program::pot_linear
                                                     : problem_files::Program::pot_const;
    b.num_elements = n;
    b.shear_modulus = 1.0;
    b.poisson_ratio = 0.3;
    for (int j = 0; j < n; ++j) {
        const double a0 = 2.0 * std::numbers::pi * j / n;
        const double a1 = 2.0 * std::numbers::pi * (j + 1) / n;
        b.x1.push_back(std::cos(a0));
        b.y1.push_back(std::sin(a0));
        b.x2.push_back(std::cos(a1));
        b.y2.push_back(std::sin(a1));
        b.boundary.push_back(0);
        b.u_first.push_back(std::cos(a0));
        b.u_second.push_back(std::cos(a1));
        b.q_first.push_back(std::cos(a0));
        b.q_second.push_back(std::cos(a1));
        b.ux.push_back(0.01 * std::cos(a0));
        b.uy.push_back(0.01 * std::sin(a0));
        b.tx.push_back(std::cos(a0));
        b.ty.push_back(std::sin(a0));
    }
    return b;
}

void run(benchmark::State& state, Family family, int elements) {
    const SolvedBoundary b = circle(family, elements);
    PointSet grid;
    grid_points(-1.0, -1.0, 1.0, 1.0, 200, 200, grid);
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FieldValues f = evaluate_field(b, grid.x, grid.y, threads);
        benchmark::DoNotOptimize(f.values.data());
    }
    const double pairs = static_cast<double>(grid.x.size()) * elements;
    state.counters["evaluations"] =
        benchmark::Counter(pairs * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
}

void BM_PotConstGrid(benchmark::State& s) { run(s, Family::constant_potential, 100); }
void BM_PotLinearGrid(benchmark::State& s) { run(s, Family::linear_potential, 80); }
void BM_Elastic2dGrid(benchmark::State& s) { run(s, Family::elastic, 50); }

// One point, one evaluation over the elements (no inside test), one thread.
void point_loop(benchmark::State& state, Family family, int elements) {
    const SolvedBoundary b = circle(family, elements);
    const ElementTable t = build_element_table(b);
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(1.0, 0.3);
    double out[6];
    double x = 0.1;
    for (auto _ : state) {
        evaluate_point(b, t, m, x, 0.2, out);
        benchmark::DoNotOptimize(out);
        x = x < 0.5 ? x + 1e-7 : 0.1;
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * elements, benchmark::Counter::kIsRate);
}

// A point 1e-4 of an element length inside the circle, off the middle of
// element 0: the elastic integrals subdivide the nearest elements.
void near_point(benchmark::State& state, Family family, int elements) {
    const SolvedBoundary b = circle(family, elements);
    const ElementTable t = build_element_table(b);
    const exact_kernels::ElasticConstants m = exact_kernels::elastic_constants(1.0, 0.3);
    const double a = std::numbers::pi / elements;
    const double r = std::cos(a) - 1e-4 * 2.0 * std::sin(a);
    double out[6];
    for (auto _ : state) {
        evaluate_point(b, t, m, r * std::cos(a), r * std::sin(a), out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * elements, benchmark::Counter::kIsRate);
}

void BM_PotConstNearPoint(benchmark::State& s) { near_point(s, Family::constant_potential, 100); }
void BM_Elastic2dNearPoint(benchmark::State& s) { near_point(s, Family::elastic, 50); }

void BM_PotConstPoint(benchmark::State& s) { point_loop(s, Family::constant_potential, 100); }
void BM_PotLinearPoint(benchmark::State& s) { point_loop(s, Family::linear_potential, 80); }
void BM_Elastic2dPoint(benchmark::State& s) { point_loop(s, Family::elastic, 50); }

const int kAll = static_cast<int>(std::thread::hardware_concurrency());

// The CSV of a 1000 x 1000 grid (its values made up) formatted and written
// to /dev/null on `threads` threads: the rows per second.
void BM_CsvRows(benchmark::State& state) {
    PointSet grid;
    grid_points(-1.0, -1.0, 1.0, 1.0, 1000, 1000, grid);
    FieldValues f;
    f.stride = 3;
    f.kind.assign(grid.x.size(), PointKind::inside);
    for (size_t p = 0; p < grid.x.size(); ++p) {
        f.values.insert(f.values.end(), {std::sin(grid.x[p]) * 100.0, grid.y[p] * 3.3, grid.x[p] - grid.y[p]});
    }
    std::FILE* null = std::fopen("/dev/null", "w");
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(write_csv(null, Family::constant_potential, grid, f, threads));
    std::fclose(null);
    state.counters["rows"] = benchmark::Counter(
        static_cast<double>(grid.x.size()) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_CsvRows)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(kAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PotConstGrid)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(kAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PotLinearGrid)->Arg(1)->Arg(kAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Elastic2dGrid)->Arg(1)->Arg(kAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PotConstPoint);
BENCHMARK(BM_PotLinearPoint);
BENCHMARK(BM_Elastic2dPoint);
BENCHMARK(BM_PotConstNearPoint);
BENCHMARK(BM_Elastic2dNearPoint);

BENCHMARK_MAIN();
