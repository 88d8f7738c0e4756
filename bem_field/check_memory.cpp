#include "bem_field/check_memory.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "bem_field/field_values.hpp"
#include "cli/messages.hpp"

namespace bem_field {
namespace {

// Per point: the coordinates, the class and the values; the SVG map's
// share of its text (a cell's rectangle and isoline pieces at worst); the
// ImageData's ascii numbers (up to 24 characters each, the class too).
constexpr std::uint64_t kPointBytes = 2 * sizeof(double) + sizeof(PointKind);
// Measured on a 1000 by 1000 grid: the map took 32 bytes a point, the
// ImageData 41 a number (its text is joined from pieces); with a margin.
constexpr std::uint64_t kMapBytesPerPoint = 64;
constexpr std::uint64_t kVtkBytesPerNumber = 48;
// What the run maps besides: the program and the solved boundary, and per
// worker thread its stack and the allocator's arena (address space).
constexpr std::uint64_t kReserve = 128ull << 20;
constexpr std::uint64_t kPerThread = 80ull << 20;

std::uint64_t mapped_now() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long long pages = 0;
    const int read = std::fscanf(statm, "%llu", &pages);
    std::fclose(statm);
    return read == 1 ? pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

std::uint64_t limit_of(int resource) {
    rlimit r{};
    if (getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
    return static_cast<std::uint64_t>(r.rlim_cur);
}

double gigabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / 1e9; }

}  // namespace

std::uint64_t memory_needed(std::size_t points, Family family, OutputsAsked outputs, int threads) {
    const auto n = static_cast<std::uint64_t>(points);
    const int count = quantity_count(family) + (outputs.stress_measures ? kElasticQuantities + kStressMeasures : 0);
    const auto values = static_cast<std::uint64_t>(count);
    std::uint64_t per_point = kPointBytes + values * sizeof(double);
    if (outputs.map) per_point += kMapBytesPerPoint;
    if (outputs.vtk) per_point += (values + 1) * kVtkBytesPerNumber;
    return n * per_point + kReserve + static_cast<std::uint64_t>(std::max(threads, 1)) * kPerThread;
}

std::uint64_t memory_available() {
    const std::uint64_t now = mapped_now();
    std::uint64_t limit = std::min(limit_of(RLIMIT_AS), limit_of(RLIMIT_DATA));
    if (limit != UINT64_MAX) limit = limit > now ? limit - now : 0;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0) {
        limit = std::min(limit, static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page));
    }
    return limit;
}

cli::Refusal check_memory(std::size_t points, Family family, OutputsAsked outputs, int threads,
                          std::uint64_t available) {
    const std::uint64_t needed = memory_needed(points, family, outputs, threads);
    if (needed <= available) return cli::accepted();
    return cli::refuse(0, "the %zu points need about %.1f GB of memory, and this run may use %.1f GB; ask for fewer",
                       points, gigabytes(needed), gigabytes(available));
}

}  // namespace bem_field
