/*
 * Builds one SVG document as a string: two log-log panels side by side, values on the left and
 * gradients on the right, with a legend beneath. Both panels share the same axis ranges, and to_x
 * and to_y turn a distance and an error into page coordinates for grid lines and curves alike, so
 * the two cannot drift apart. Curves and legend find their colour from the case's index in the
 * input, which ties a legend line to its two curves.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/svg_text.hpp"
#include "tests/bem_field/accuracy_study.hpp"

namespace bem_field_test {
namespace {

// Page units: a panel with its gap is 510 wide, so the two panels start at x = 70 and x = 580.
constexpr double kPanelW = 420, kPanelH = 300, kLeft = 70, kTop = 50, kGap = 90;
// The range has to cover table_distances(), because to_x does not clamp: 3.0 has the logarithm
// 0.48, just inside 0.5, and 1e-4 falls on the left edge.
constexpr double kXMin = -4.0, kXMax = 0.5;  // log10 of distance / L
constexpr double kYMin = -9.0, kYMax = 2.0;  // log10 of the error

// The distance must be positive. For d = 1 in panel 0 the result is 70 + 4 / 4.5 * 420 = 443.3,
// and panel 1 adds 510.
double to_x(double panel, double d) {
    return kLeft + panel * (kPanelW + kGap) + (std::log10(d) - kXMin) / (kXMax - kXMin) * kPanelW;
}
// SVG's y grows downwards, hence kYMax - l. An error of 1e-3 lands at 50 + 5 / 11 * 300 = 186.4.
// The floor of 1e-12 keeps an error of exactly zero out of the logarithm; the clamp then puts it
// on the bottom edge, at 350.
double to_y(double e) {
    const double l = std::clamp(std::log10(std::max(e, 1e-12)), kYMin, kYMax);
    return kTop + (kYMax - l) / (kYMax - kYMin) * kPanelH;
}

// The seventh case takes the first colour again, so more than six cases cannot be told apart by
// colour.
std::string case_colour(size_t k, size_t) {
    static const char* const palette[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};
    return palette[k % 6];
}

}  // namespace

std::string accuracy_plot(const std::vector<AccuracyCase>& cases) {
    using pictures::px;
    const double width = kLeft + 2 * (kPanelW + kGap);
    // Five cases give 500, and the last legend line sits at 50 + 300 + 60 + 4 * 16 = 474.
    const double height = kTop + kPanelH + 70 + 16.0 * static_cast<double>(cases.size());
    std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(width) + "\" height=\"" + px(height) +
                    "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" "
                    "height=\"100%\" fill=\"white\"/>\n";
    o += "<text x=\"" + px(kLeft) +
         "\" y=\"22\" font-size=\"14\">Error against the distance from the boundary: "
         "four-point rule (dashed) and bem_field (solid)</text>\n";
    const char* titles[2] = {"u (elastic2d: displacement)", "grad u (elastic2d: stress)"};
    for (int panel = 0; panel < 2; ++panel) {
        const double x0 = kLeft + panel * (kPanelW + kGap);
        o += "<rect x=\"" + px(x0) + "\" y=\"" + px(kTop) + "\" width=\"" + px(kPanelW) + "\" height=\"" + px(kPanelH) +
             "\" fill=\"none\" stroke=\"#222\"/>\n";
        o += "<text x=\"" + px(x0) + "\" y=\"" + px(kTop - 8) + "\" font-size=\"12\">" + titles[panel] + "</text>\n";
        // Whole decades from 1e-4 to 1e0; the half decade up to kXMax has no line.
        for (int e = static_cast<int>(kXMin); e <= 0; ++e) {
            const double x = to_x(panel, std::pow(10.0, e));
            o += "<line x1=\"" + px(x) + "\" y1=\"" + px(kTop) + "\" x2=\"" + px(x) + "\" y2=\"" + px(kTop + kPanelH) +
                 "\" stroke=\"#ddd\"/>\n<text x=\"" + px(x) + "\" y=\"" + px(kTop + kPanelH + 16) +
                 "\" text-anchor=\"middle\">1e" + std::to_string(e) + "</text>\n";
        }
        for (int e = static_cast<int>(kYMin); e <= static_cast<int>(kYMax); ++e) {
            const double y = to_y(std::pow(10.0, e));
            o += "<line x1=\"" + px(x0) + "\" y1=\"" + px(y) + "\" x2=\"" + px(x0 + kPanelW) + "\" y2=\"" + px(y) +
                 "\" stroke=\"#ddd\"/>\n<text x=\"" + px(x0 - 6) + "\" y=\"" + px(y + 4) + "\" text-anchor=\"end\">1e" +
                 std::to_string(e) + "</text>\n";
        }
        o += "<text x=\"" + px(x0 + kPanelW / 2) + "\" y=\"" + px(kTop + kPanelH + 34) +
             "\" text-anchor=\"middle\">distance / element length</text>\n";
        o += "<text transform=\"translate(" + px(x0 - 48) + " " + px(kTop + kPanelH / 2) +
             ") rotate(-90)\" text-anchor=\"middle\">error / amplitude (load)</text>\n";
        for (size_t k = 0; k < cases.size(); ++k) {
            const std::string colour = case_colour(k, cases.size());
            for (int rule = 0; rule < 2; ++rule) {
                // The first row starts the path with M and later rows extend it with L, so the
                // curve follows the order of the rows, from far to near.
                std::string d;
                for (const DistanceRow& r : cases[k].rows) {
                    const double e = panel == 0 ? (rule == 0 ? r.stage_value : r.field_value)
                                                : (rule == 0 ? r.stage_gradient : r.field_gradient);
                    d += (d.empty() ? "M" : "L") + px(to_x(panel, r.distance)) + " " + px(to_y(e));
                }
                o += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.6\"" +
                     (rule == 0 ? " stroke-dasharray=\"5 3\"" : "") + "/>\n";
            }
        }
    }
    // Legend, below the panels.
    for (size_t k = 0; k < cases.size(); ++k) {
        const std::string colour = case_colour(k, cases.size());
        const double x = kLeft;
        const double y = kTop + kPanelH + 60 + static_cast<double>(k) * 16;
        o += "<line x1=\"" + px(x) + "\" y1=\"" + px(y - 4) + "\" x2=\"" + px(x + 20) + "\" y2=\"" + px(y - 4) +
             "\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n<text x=\"" + px(x + 26) + "\" y=\"" + px(y) + "\">" +
             pictures::xml_escape(cases[k].name + " (" + cases[k].program + ")") + "</text>\n";
    }
    return o + "</svg>\n";
}

}  // namespace bem_field_test
