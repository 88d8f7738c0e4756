#include "bem_field/write_csv.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace bem_field {
namespace {

constexpr size_t kRowsPerBlock = 1024;
// The longest number, "-1.23456789e-308", and its comma.
constexpr size_t kNumberWidth = 17;

void put_number(std::string& s, double v) {
    if (std::isnan(v)) {
        s += "nan";
        return;
    }
    if (v == 0.0) v = 0.0;  // -0 as 0
    // As printf's %.9g in the C locale prints it, several times faster;
    // printf itself where the library has no to_chars of doubles (the
    // playground's WebAssembly build).
    char buf[32];
#if defined(__cpp_lib_to_chars)
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    s.append(buf, static_cast<size_t>(r.ptr - buf));
#else
    const int n = std::snprintf(buf, sizeof buf, "%.9g", v);
    s.append(buf, n > 0 ? static_cast<size_t>(n) : 0);
#endif
}

// Rows [first, end) into s, whose capacity holds them: nothing is allocated.
void format_rows(std::string& s, const PointSet& points, const FieldValues& field, size_t first, size_t end) {
    s.clear();
    const auto stride = static_cast<size_t>(field.stride);
    for (size_t p = first; p < end; ++p) {
        put_number(s, points.x[p]);
        s += ',';
        put_number(s, points.y[p]);
        s += field.kind[p] != PointKind::outside ? ",1" : ",0";
        for (size_t q = 0; q < stride; ++q) {
            s += ',';
            put_number(s, field.values[p * stride + q]);
        }
        s += '\n';
    }
}

// A block's text, alone on its cache lines: the workers append to their
// blocks at once, and strings side by side would share the lines that hold
// their sizes.
struct alignas(64) Slot {
    std::string text;
};

}  // namespace

bool write_csv(std::FILE* out, Family family, const PointSet& points, const FieldValues& field, int threads) {
    std::fputs("x,y,inside", out);
    for (int q = 0; q < field.stride; ++q) std::fprintf(out, ",%s", quantity_name(family, q, field.plane_stress));
    std::fputc('\n', out);
    const size_t rows = points.x.size();
    const size_t blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
    unsigned n = threads > 0 ? static_cast<unsigned>(threads) : std::thread::hardware_concurrency();
    if (n == 0) n = 1;
    if (n > blocks) n = blocks > 0 ? static_cast<unsigned>(blocks) : 1u;
    // Four slots a thread: a worker formats block b into slot b % slots once
    // the writer has written the block that was there, and the writer (this
    // thread) writes the blocks in order as they are ready. The text in
    // memory stays a few megabytes however many rows there are.
    const size_t slots = 4 * static_cast<size_t>(n);
    std::vector<Slot> slot(slots);
    std::vector<size_t> ready(slots, SIZE_MAX);  // the block each slot holds
    for (Slot& t : slot) t.text.reserve(kRowsPerBlock * (kNumberWidth * (static_cast<size_t>(field.stride) + 3) + 1));
    const auto alone = [&]() {
        for (size_t b = 0; b < blocks; ++b) {
            format_rows(slot[0].text, points, field, b * kRowsPerBlock, std::min((b + 1) * kRowsPerBlock, rows));
            std::fwrite(slot[0].text.data(), 1, slot[0].text.size(), out);
        }
        return std::ferror(out) == 0;
    };
    if (n == 1) return alone();
    std::mutex lock;
    std::condition_variable changed;
    size_t written = 0;  // blocks written so far
    std::atomic<size_t> next{0};
    const auto work = [&]() {
        for (;;) {
            const size_t b = next.fetch_add(1);
            if (b >= blocks) return;
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait(hold, [&] { return b < written + slots; });
            }
            format_rows(slot[b % slots].text, points, field, b * kRowsPerBlock,
                        std::min((b + 1) * kRowsPerBlock, rows));
            {
                const std::lock_guard<std::mutex> hold(lock);
                ready[b % slots] = b;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer workers: those there are take every block
        }
    }
    if (pool.empty()) return alone();
    for (size_t b = 0; b < blocks; ++b) {
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return ready[b % slots] == b; });
        }
        const std::string& t = slot[b % slots].text;
        std::fwrite(t.data(), 1, t.size(), out);
        {
            const std::lock_guard<std::mutex> hold(lock);
            written = b + 1;
        }
        changed.notify_all();
    }
    for (std::thread& t : pool) t.join();
    return std::ferror(out) == 0;
}

}  // namespace bem_field
