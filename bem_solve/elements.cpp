/*
 * Turns the boundary points into straight elements, element j running from point j to the point
 * that follows it on the same closed boundary. Both lookups search p.last by bisection, so the
 * last points of the boundaries must be in ascending order.
 */
#include "bem_solve/elements.hpp"

#include <algorithm>
#include <cmath>

#include "common/input_reader.hpp"

namespace bem_solve {

int next_point(const Problem& p, int j) {
    // The boundary whose last point is the first at or after j.
    const auto it = std::lower_bound(p.last.begin(), p.last.end(), j);
    // With boundaries 0..3 and 4..7, point 3 is followed by 0, point 5 by 6 and point 7 by 4.
    if (it != p.last.end() && *it == j) return p.first[static_cast<size_t>(it - p.last.begin())];
    return j + 1;
}

int boundary_of(const Problem& p, int j) {
    return static_cast<int>(std::lower_bound(p.last.begin(), p.last.end(), j) - p.last.begin());
}

Elements elements_of(const Problem& p) {
    Elements e;
    e.count = num_elements(p);
    const auto n = static_cast<size_t>(e.count);
    for (auto* v : {&e.x1, &e.y1, &e.x2, &e.y2, &e.tx, &e.ty, &e.length, &e.mid_x, &e.mid_y}) v->resize(n);
    for (size_t j = 0; j < n; ++j) {
        const auto k = static_cast<size_t>(next_point(p, static_cast<int>(j)));
        e.x1[j] = p.x[j];
        e.y1[j] = p.y[j];
        e.x2[j] = p.x[k];
        e.y2[j] = p.y[k];
        const double dx = e.x2[j] - e.x1[j];
        const double dy = e.y2[j] - e.y1[j];
        e.length[j] = std::hypot(dx, dy);
        // Coinciding ends get a zero tangent instead of a division by zero; check_elements refuses
        // them afterwards.
        e.tx[j] = e.length[j] > 0.0 ? dx / e.length[j] : 0.0;
        e.ty[j] = e.length[j] > 0.0 ? dy / e.length[j] : 0.0;
        e.mid_x[j] = 0.5 * (e.x1[j] + e.x2[j]);
        e.mid_y[j] = 0.5 * (e.y1[j] + e.y2[j]);
    }
    return e;
}

cli::Refusal check_elements(const Problem& p, const Elements& e) {
    for (int j = 0; j < e.count; ++j) {
        // Written as a negation so that a NaN length is refused too.
        if (!(e.length[static_cast<size_t>(j)] > 0.0))
            return bem::zero_length_refusal(j + 1, j + 1, next_point(p, j) + 1);
    }
    return cli::accepted();
}

}  // namespace bem_solve
