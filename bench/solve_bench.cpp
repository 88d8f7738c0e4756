// solve_system against LAPACK's sgesv (OpenBLAS, one thread) on the same
// random system, n = 20, 50, 100, 200. The two solves alternate in every
// iteration (in turn first), each timed alone on a fresh copy, so that a
// drift of the machine's speed falls on both; the counters give the
// mean time of each and their ratio. The iteration's own time is that of
// solve_system.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include "common/solve_system.hpp"

extern "C" {
void sgesv_(const int* n, const int* nrhs, float* a, const int* lda, int* ipiv, float* b, const int* ldb, int* info);
void openblas_set_num_threads(int threads);
}

namespace {

constexpr int kCapacity = 200;
using Matrix = bem::RealMatrix<kCapacity, kCapacity>;
using Vector = bem::RealVector<kCapacity>;

struct Systems {
    Matrix a, work;
    Vector b, work_b;
    float column_major[kCapacity * kCapacity];  // the same system for sgesv
    float lapack_a[kCapacity * kCapacity];
    float lapack_b[kCapacity];
    int pivots[kCapacity];
};

void fill(Systems& s, int n) {
    std::mt19937 rng(2026u + static_cast<unsigned>(n));
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) s.a[i][j] = unit(rng) + (i == j ? 4.0f : 0.0f);
        s.b[i] = unit(rng);
    }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) s.column_major[(j - 1) * n + (i - 1)] = s.a[i][j];
}

using Clock = std::chrono::steady_clock;

double time_bem(Systems& s, int n) {
    std::memcpy(&s.work, &s.a, sizeof s.work);
    std::memcpy(&s.work_b, &s.b, sizeof s.work_b);
    float det = 0.0f;
    const auto start = Clock::now();
    const bool ok = bem::solve_system(s.work, s.work_b, det, static_cast<short>(n), bem::SingularText::numbered);
    const auto stop = Clock::now();
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(s.work_b);
    return std::chrono::duration<double>(stop - start).count();
}

double time_sgesv(Systems& s, int n) {
    std::memcpy(s.lapack_a, s.column_major, sizeof(float) * static_cast<unsigned>(n * n));
    for (int i = 1; i <= n; ++i) s.lapack_b[i - 1] = s.b[i];
    const int one = 1;
    int info = 0;
    const auto start = Clock::now();
    sgesv_(&n, &one, s.lapack_a, &n, s.pivots, s.lapack_b, &n, &info);
    const auto stop = Clock::now();
    benchmark::DoNotOptimize(info);
    benchmark::DoNotOptimize(s.lapack_b);
    return std::chrono::duration<double>(stop - start).count();
}

void BM_SolveAgainstSgesv(benchmark::State& state) {
    static auto systems = std::make_unique<Systems>();
    const int n = static_cast<int>(state.range(0));
    openblas_set_num_threads(1);
    fill(*systems, n);
    double bem_total = 0.0;
    double sgesv_total = 0.0;
    bool bem_first = true;
    for (auto _ : state) {
        double t_bem, t_sgesv;
        if (bem_first) {
            t_bem = time_bem(*systems, n);
            t_sgesv = time_sgesv(*systems, n);
        } else {
            t_sgesv = time_sgesv(*systems, n);
            t_bem = time_bem(*systems, n);
        }
        bem_first = !bem_first;
        bem_total += t_bem;
        sgesv_total += t_sgesv;
        state.SetIterationTime(t_bem);
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["solve_system_us"] = 1e6 * bem_total / count;
    state.counters["sgesv_us"] = 1e6 * sgesv_total / count;
    state.counters["ratio"] = bem_total / sgesv_total;
}

BENCHMARK(BM_SolveAgainstSgesv)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// OpenBLAS starts its threads when it is loaded, before main; one thread
// is asked for in the environment, and the benchmark starts itself again
// when that was not already so.
int main(int argc, char** argv) {
    const char* threads = std::getenv("OPENBLAS_NUM_THREADS");
    if (threads == nullptr || std::strcmp(threads, "1") != 0) {
        setenv("OPENBLAS_NUM_THREADS", "1", 1);
        execv("/proc/self/exe", argv);
        std::perror("solve_bench: cannot start again with OPENBLAS_NUM_THREADS=1");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
