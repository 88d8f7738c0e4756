/*
 * Keeps one status line per stage on standard error, rewritten through a carriage return.
 * enable_progress sets a flag for the whole process, and start_progress copies it into the
 * Progress, so enabling must come before a stage starts. Timing runs whether or not anything is
 * shown.
 */
#include "bem_solve/progress.hpp"

#include <unistd.h>

#include <cstdio>

namespace bem_solve {
namespace {

bool g_enabled = false;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

void enable_progress(bool enabled) { g_enabled = enabled && isatty(STDERR_FILENO); }

Progress start_progress(const char* stage, double total) {
    Progress p;
    p.shown = g_enabled;
    p.stage = stage;
    // Keeps the division in show_progress defined for an empty stage.
    p.total = total > 0.0 ? total : 1.0;
    p.start = p.last = std::chrono::steady_clock::now();
    return p;
}

void show_progress(Progress& p, double done) {
    if (!p.shown) return;
    const auto now = std::chrono::steady_clock::now();
    if (seconds(now - p.last) < 0.25) return;
    p.last = now;
    const double fraction = done / p.total;
    const double elapsed = seconds(now - p.start);
    if (fraction > 0.0) {
        // The time left assumes a steady rate: 25% done after 10 s gives 10 * 0.75 / 0.25 = 30 s.
        std::fprintf(stderr, "\rbem_solve: %s %3.0f%% (%.0f s left)   ", p.stage, 100.0 * fraction,
                     elapsed * (1.0 - fraction) / fraction);
    } else {
        std::fprintf(stderr, "\rbem_solve: %s ...   ", p.stage);
    }
    std::fflush(stderr);
}

double finish_progress(Progress& p) {
    const double elapsed = seconds(std::chrono::steady_clock::now() - p.start);
    if (p.shown) std::fprintf(stderr, "\rbem_solve: %s: %.1f s                 \n", p.stage, elapsed);
    return elapsed;
}

}  // namespace bem_solve
