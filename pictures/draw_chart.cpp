// draw_chart: Chart in, SVG text out (see the header).
#include "pictures/draw_chart.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "pictures/svg_text.hpp"

namespace pictures {
namespace {

struct Axis {
    double lo, hi, step;
    int ticks;  // lo, lo + step, ... : never more than a few dozen
};

// a's share of the way from lo to hi, computed in halves so that a range as
// wide as the whole double range does not overflow.
double share(double a, double lo, double hi) { return (0.5 * a - 0.5 * lo) / (0.5 * hi - 0.5 * lo); }

// Ticks on nice steps covering [lo, hi], about `target` of them, for any
// finite lo <= hi: the ends are kept finite and the ticks are counted, so
// that a step lost in the rounding of huge values cannot loop forever.
Axis nice_axis(double lo, double hi, int target) {
    // A flat or nearly flat range would give a step of zero or one lost in rounding, so it is
    // widened: values all 5 become 4.5 to 5.5, values all 0 become -1 to 1.
    if (hi - lo <= 1e-12 * std::max(std::fabs(lo), std::fabs(hi)) || hi - lo < DBL_MIN) {
        const double pad = std::max(std::fabs(lo) == 0.0 ? 1.0 : 0.1 * std::fabs(lo), DBL_MIN);
        lo = std::max(lo - pad, -DBL_MAX);
        hi = std::min(hi + pad, DBL_MAX);
    }
    // Each end is divided before subtracting, since hi - lo can overflow: -1e308 to 1e308 spans
    // more than a double holds.
    const double step = nice_ceil(hi / target - lo / target);
    // The 1e-9 slack keeps an end that already lies on a step from gaining a whole extra one
    // through rounding: 0.3 / 0.1 comes out just below 3, and a bare floor would give 2.
    double alo = std::floor(lo / step + 1e-9) * step;
    double ahi = std::ceil(hi / step - 1e-9) * step;
    // The slack can leave an end just inside the data, and the product can overflow; falling back
    // to lo and hi keeps the axis finite and covering all values.
    if (!std::isfinite(alo) || alo > lo) alo = lo;
    if (!std::isfinite(ahi) || ahi < hi) ahi = hi;
    int ticks = 0;
    // Half a step of tolerance keeps the tick at the upper end despite rounding: for 0 to 1 in
    // steps of 0.2, the tick at 1.0 tests 0.9 and counts, while 1.2 tests 1.1 and stops, leaving 6
    // ticks. The cap is 20 for a target of 5.
    while (ticks < 4 * target) {
        const double v = alo + ticks * step;
        if (!std::isfinite(v) || share(v - 0.5 * step, alo, ahi) > 1.0) break;
        ++ticks;
    }
    return Axis{alo, ahi, step, std::max(ticks, 1)};
}

}  // namespace

// All series share one y axis, fitted to their pooled values, and one x axis of node numbers up to
// the longest series. SVG paints in document order, so the frame and grid must be written before
// the lines, and the lines before the markers.
std::string draw_chart(const Chart& chart, double x, double y, double w, double h) {
    size_t n = 0;
    std::vector<double> all;
    for (const Series& s : chart.series) {
        n = std::max(n, s.values.size());
        all.insert(all.end(), s.values.begin(), s.values.end());
    }
    // The margins hold the tick labels on the left, the legend on the right, the title above and
    // the node numbers below. A 600 by 300 chart at (0, 0) has its plot area from (62, 28) to
    // (450, 264).
    const double left = x + 62, right = x + w - 150, top = y + 28, bottom = y + h - 36;
    std::string o = "<g class=\"chart\" data-quantity=\"" + xml_escape(chart.quantity) + "\">\n";
    o += "<text class=\"chart-title\" x=\"" + px(left) + "\" y=\"" + px(y + 16) +
         "\" font-size=\"14\" font-weight=\"bold\">" + xml_escape(chart.title) + "</text>\n";
    // Without values only the title is drawn; going on would dereference the end iterator of an
    // empty vector below.
    if (n == 0) return o + "</g>\n";

    const double lo = *std::min_element(all.begin(), all.end());
    const double hi = *std::max_element(all.begin(), all.end());
    const Axis ya = nice_axis(lo, hi, 5);
    // Half a node of room at each side keeps the first and last markers off the frame: with 4
    // nodes the axis runs from 0.5 to 4.5 and node 1 sits an eighth of the way in.
    const double xlo = 0.5, xhi = static_cast<double>(n) + 0.5;
    auto sx = [&](double node) { return left + (node - xlo) / (xhi - xlo) * (right - left); };
    // SVG y grows downwards, so larger values are subtracted from the bottom edge.
    auto sy = [&](double v) { return bottom - share(v, ya.lo, ya.hi) * (bottom - top); };

    // Frame, grid and ticks.
    o += "<rect class=\"plot-area\" x=\"" + px(left) + "\" y=\"" + px(top) + "\" width=\"" + px(right - left) +
         "\" height=\"" + px(bottom - top) + "\" fill=\"#fff\" stroke=\"#444\"/>\n";
    const int yd = decimals_for(ya.step);
    for (int k = 0; k < ya.ticks; ++k) {
        const double v = ya.lo + k * ya.step;
        const double py = sy(v);
        o += "<line class=\"grid\" x1=\"" + px(left) + "\" y1=\"" + px(py) + "\" x2=\"" + px(right) + "\" y2=\"" +
             px(py) + "\" stroke=\"#ddd\"/>\n";
        o += "<g class=\"tick\" data-axis=\"y\" data-value=\"" + fixed(v, yd) + "\"><line x1=\"" + px(left - 5) +
             "\" y1=\"" + px(py) + "\" x2=\"" + px(left) + "\" y2=\"" + px(py) + "\" stroke=\"#444\"/><text x=\"" +
             px(left - 8) + "\" y=\"" + px(py + 4) + "\" font-size=\"11\" text-anchor=\"end\">" + fixed(v, yd) +
             "</text></g>\n";
    }
    // Drawn only when zero lies strictly inside the axis; at either end it would fall on the
    // frame.
    if (ya.lo < 0.0 && ya.hi > 0.0) {
        o += "<line class=\"zero\" x1=\"" + px(left) + "\" y1=\"" + px(sy(0.0)) + "\" x2=\"" + px(right) + "\" y2=\"" +
             px(sy(0.0)) + "\" stroke=\"#888\"/>\n";
    }
    // The lower bound of 1 matters for short series: a step truncated to 0 would never advance the
    // loop.
    const int xstep = static_cast<int>(std::max(1.0, nice_ceil(static_cast<double>(n) / 12.0)));
    for (int k = xstep; k <= static_cast<int>(n); k += xstep) {
        const double pxk = sx(k);
        o += "<g class=\"tick\" data-axis=\"x\" data-value=\"" + std::to_string(k) + "\"><line x1=\"" + px(pxk) +
             "\" y1=\"" + px(bottom) + "\" x2=\"" + px(pxk) + "\" y2=\"" + px(bottom + 5) +
             "\" stroke=\"#444\"/><text x=\"" + px(pxk) + "\" y=\"" + px(bottom + 17) +
             "\" font-size=\"11\" text-anchor=\"middle\">" + std::to_string(k) + "</text></g>\n";
    }
    o += "<text x=\"" + px(0.5 * (left + right)) + "\" y=\"" + px(bottom + 32) +
         "\" font-size=\"12\" text-anchor=\"middle\">node</text>\n";
    // The last boundary needs no break line after it. Writing b + 1 < size also copes with an
    // empty list, where size() - 1 would wrap round. A boundary ending at node 4 gets its line at
    // 4.5.
    for (size_t b = 0; b + 1 < chart.boundary_last.size(); ++b) {
        const double pb = sx(chart.boundary_last[b] + 0.5);
        o += "<line class=\"boundary-break\" x1=\"" + px(pb) + "\" y1=\"" + px(top) + "\" x2=\"" + px(pb) + "\" y2=\"" +
             px(bottom) + "\" stroke=\"#888\" stroke-dasharray=\"4 3\"/>\n";
    }

    // Series: a line per boundary, a marker per node, filled where prescribed.
    auto breaks_after = [&](size_t node) {
        for (size_t b = 0; b + 1 < chart.boundary_last.size(); ++b) {
            if (static_cast<size_t>(chart.boundary_last[b]) == node) return true;
        }
        return false;
    };
    for (const Series& s : chart.series) {
        std::string d;
        for (size_t i = 0; i < s.values.size(); ++i) {
            // boundary_last holds node numbers from 1 while i counts from 0, so i is also the
            // number of the node before this one. If a boundary ends at node 4, i = 4 (node 5)
            // starts a new subpath and no line joins the two boundaries.
            const bool start = i == 0 || breaks_after(i);
            d += (start ? "M" : " L") + px(sx(static_cast<double>(i + 1))) + " " + px(sy(s.values[i]));
        }
        o += "<path class=\"series\" data-name=\"" + xml_escape(s.name) + "\" d=\"" + d + "\" fill=\"none\" stroke=\"" +
             s.colour + "\" stroke-width=\"1.5\"/>\n";
        // Markers come after the path so that the white fill of a solved node hides the line
        // beneath it.
        for (size_t i = 0; i < s.values.size(); ++i) {
            // prescribed may be shorter than values; nodes beyond its end count as solved.
            const bool given = i < s.prescribed.size() && s.prescribed[i];
            o += "<circle class=\"value\" data-name=\"" + xml_escape(s.name) + "\" data-node=\"" +
                 std::to_string(i + 1) + "\" data-value=\"" + exact(s.values[i]) + "\" data-prescribed=\"" +
                 (given ? "true" : "false") + "\" cx=\"" + px(sx(static_cast<double>(i + 1))) + "\" cy=\"" +
                 px(sy(s.values[i])) + "\" r=\"3\" fill=\"" + (given ? s.colour : "#fff") + "\" stroke=\"" + s.colour +
                 "\"/>\n";
        }
    }

    // Legend to the right of the plot area.
    o += "<g class=\"legend\">\n";
    // ly moves down 18 per series and so places the two marker keys below the last entry: with top
    // at 28, two series sit at 36 and 54, and the keys at 78 and 94.
    double ly = top + 8;
    for (const Series& s : chart.series) {
        o += "<line x1=\"" + px(right + 14) + "\" y1=\"" + px(ly) + "\" x2=\"" + px(right + 38) + "\" y2=\"" + px(ly) +
             "\" stroke=\"" + s.colour + "\" stroke-width=\"1.5\"/><circle cx=\"" + px(right + 26) + "\" cy=\"" +
             px(ly) + "\" r=\"3\" fill=\"" + s.colour + "\"/><text class=\"legend-entry\" x=\"" + px(right + 44) +
             "\" y=\"" + px(ly + 4) + "\" font-size=\"12\">" + xml_escape(s.name) + "</text>\n";
        ly += 18;
    }
    o += "<circle cx=\"" + px(right + 26) + "\" cy=\"" + px(ly + 6) + "\" r=\"3\" fill=\"#444\"/><text x=\"" +
         px(right + 44) + "\" y=\"" + px(ly + 10) + "\" font-size=\"11\">prescribed</text>\n";
    o += "<circle cx=\"" + px(right + 26) + "\" cy=\"" + px(ly + 22) +
         "\" r=\"3\" fill=\"#fff\" stroke=\"#444\"/>"
         "<text x=\"" +
         px(right + 44) + "\" y=\"" + px(ly + 26) + "\" font-size=\"11\">solved</text>\n";
    o += "</g>\n</g>\n";
    return o;
}

}  // namespace pictures
