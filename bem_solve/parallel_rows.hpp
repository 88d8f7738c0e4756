// Rows 0..count-1 handed out in chunks to `threads` workers (0: one per
// hardware thread), fn(begin, end) called for each chunk; the calling thread
// works too and shows the progress of the stage.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "bem_solve/progress.hpp"

namespace bem_solve {

inline int worker_count(int threads) {
    if (threads > 0) return threads;
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

template <class Fn>
void parallel_rows(int count, int threads, int chunk, Progress& progress, Fn fn) {
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto work = [&](bool shows) {
        for (;;) {
            const int begin = next.fetch_add(chunk);
            if (begin >= count) return;
            const int end = begin + chunk < count ? begin + chunk : count;
            fn(begin, end);
            done.fetch_add(end - begin);
            if (shows) show_progress(progress, done.load());
        }
    };
    int n = worker_count(threads);
    const int useful = (count + chunk - 1) / chunk;
    if (n > useful) n = useful > 0 ? useful : 1;
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t) pool.emplace_back(work, false);
    work(true);
    for (std::thread& t : pool) t.join();
}

}  // namespace bem_solve
