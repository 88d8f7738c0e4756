// Progress of a long stage on standard error, when it is a terminal and the
// run is not quiet: "bem_solve: assembly 42% (3 s left)", rewritten in place
// at most four times a second, and "bem_solve: assembly: 4.1 s" at the end.
// Only one thread calls show_progress.
#pragma once

#include <chrono>

namespace bem_solve {

struct Progress {
    bool shown = false;
    const char* stage = "";
    double total = 1.0;
    std::chrono::steady_clock::time_point start, last;
};

// Whether progress lines are written at all (standard error a terminal, not -q).
void enable_progress(bool enabled);

Progress start_progress(const char* stage, double total);
void show_progress(Progress& p, double done);
// The time since start_progress, in seconds; ends the line.
double finish_progress(Progress& p);

}  // namespace bem_solve
