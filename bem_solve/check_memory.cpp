/*
 * Estimates the bytes a dense solve needs and the bytes this process may use, and words such
 * figures for messages. The comparison itself is left to the caller.
 */
#include "bem_solve/check_memory.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bem_solve/parallel_rows.hpp"

namespace bem_solve {

double available_memory() {
    double available = 0.0;
    std::ifstream in("/proc/meminfo");
    std::string key;
    double kib = 0.0;
    std::string unit;
    while (in >> key >> kib >> unit) {
        if (key == "MemAvailable:") {
            available = kib * 1024.0;
            break;
        }
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const auto as = static_cast<double>(limit.rlim_cur);
        // Zero means no figure was found, so the limit is then taken as it is; otherwise the lower
        // one counts.
        if (available == 0.0 || as < available) available = as;
    }
    return available;
}

// For n = 5000 and 8 workers: 200000000 + 120000 + 960000 bytes, about 191.8 MiB.
double dense_memory(int n, int threads) {
    const auto d = static_cast<double>(n);
    return 8.0 * d * d + 24.0 * d + 24.0 * d * worker_count(threads);
}

std::string memory_text(double bytes) {
    char text[64];
    const double gib = bytes / (1024.0 * 1024.0 * 1024.0);
    if (gib >= 1.0) {
        std::snprintf(text, sizeof text, "%.1f GiB", gib);
    } else {
        std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
    }
    return text;
}

}  // namespace bem_solve
