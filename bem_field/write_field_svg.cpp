#include "bem_field/write_field_svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bem_field/element_table.hpp"
#include "bem_field/inside_test.hpp"
#include "pictures/colour_map.hpp"
#include "pictures/svg_text.hpp"

namespace bem_field {
namespace {

constexpr double kPlotSize = 560.0;  // the longer side of the map, in pixels
constexpr double kMargin = 40.0;
constexpr double kTitleHeight = 44.0;
constexpr double kBarWidth = 110.0;

struct Frame {
    double xmin, ymax, scale;
    double px(double x) const { return kMargin + (x - xmin) * scale; }
    double py(double y) const { return kTitleHeight + (ymax - y) * scale; }
};

std::string num(double v) { return pictures::px(v); }

// Appends a path command with its coordinates ("M12.50 3.25", "H7.00"),
// piece by piece: a literal added to a temporary string makes GCC 12 warn
// (-Wrestrict) at -O3.
void command(std::string& d, char c, double a) {
    d += c;
    d += num(a);
}
void command(std::string& d, char c, double a, double b) {
    command(d, c, a);
    d += ' ';
    d += num(b);
}

// A level, with the decimals its step needs.
std::string label(double v, double step) {
    return pictures::fixed(std::fabs(v) < 1e-12 * step ? 0.0 : v, pictures::decimals_for(step));
}

struct Vertex {
    double x, y, v;
};

// The part of a triangle where lo <= v <= hi (a polygon of up to 5 corners).
int clip_band(const Vertex* tri, double lo, double hi, Vertex* out) {
    Vertex a[8], b[8];
    int n = 3;
    for (int i = 0; i < 3; ++i) a[i] = tri[i];
    // Keep v >= lo, then v <= hi.
    for (int pass = 0; pass < 2; ++pass) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vertex& p = a[i];
            const Vertex& q = a[(i + 1) % n];
            const double fp = pass == 0 ? p.v - lo : hi - p.v;
            const double fq = pass == 0 ? q.v - lo : hi - q.v;
            if (fp >= 0) b[m++] = p;
            if ((fp >= 0) != (fq >= 0)) {
                const double t = fp / (fp - fq);
                b[m++] = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.v + t * (q.v - p.v)};
            }
        }
        n = m;
        for (int i = 0; i < n; ++i) a[i] = b[i];
    }
    for (int i = 0; i < n; ++i) out[i] = a[i];
    return n;
}

// Grid points nearer to an element end than kEndClearance of the shorter
// of its two elements: there the representation of constant elements has
// the spikes of the jumps between node values (a gradient or a stress that
// grows like 1/d), which would set the range of the levels.
constexpr double kEndClearance = 0.5;

std::vector<bool> near_element_ends(const SolvedBoundary& b, const ElementTable& e, const GridSpec& g) {
    const auto nx = static_cast<size_t>(g.nx);
    const auto ny = static_cast<size_t>(g.ny);
    std::vector<bool> near(nx * ny, false);
    const double dx = (g.xmax - g.xmin) / (g.nx - 1);
    const double dy = (g.ymax - g.ymin) / (g.ny - 1);
    for (int j = 0; j < e.count; ++j) {
        const auto k = static_cast<size_t>(j);
        const double r = kEndClearance * std::min(e.length[k], e.length[static_cast<size_t>(e.previous[k])]);
        const double x = b.x1[k], y = b.y1[k];
        const int i0 = std::max(0, static_cast<int>(std::floor((x - r - g.xmin) / dx)));
        const int i1 = std::min(g.nx - 1, static_cast<int>(std::ceil((x + r - g.xmin) / dx)));
        const int j0 = std::max(0, static_cast<int>(std::floor((y - r - g.ymin) / dy)));
        const int j1 = std::min(g.ny - 1, static_cast<int>(std::ceil((y + r - g.ymin) / dy)));
        for (int jj = j0; jj <= j1; ++jj)
            for (int ii = i0; ii <= i1; ++ii)
                if (std::hypot(g.xmin + ii * dx - x, g.ymin + jj * dy - y) < r)
                    near[static_cast<size_t>(jj) * nx + static_cast<size_t>(ii)] = true;
    }
    return near;
}

// Whether a label's box (in picture pixels) lies wholly inside the region
// and the grid's box: its four corners inside, and no element end within it.
bool label_fits(const SolvedBoundary& b, const ElementTable& e, const GridSpec& g, double scale, double cx, double cy,
                double half_w, double half_h) {
    const double hw = half_w / scale, hh = half_h / scale;
    if (cx - hw < g.xmin || cx + hw > g.xmax || cy - hh < g.ymin || cy + hh > g.ymax) return false;
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0})
            if (inside_test(e, b.exterior, cx + sx * hw, cy + sy * hh).kind != PointKind::inside) return false;
    for (int j = 0; j < e.count; ++j) {
        const auto k = static_cast<size_t>(j);
        if (std::fabs(b.x1[k] - cx) <= hw && std::fabs(b.y1[k] - cy) <= hh) return false;
    }
    return true;
}

}  // namespace

std::string write_field_svg(const SolvedBoundary& b, const GridSpec& g, const FieldValues& field, int quantity,
                            const std::string& title) {
    const double w = g.xmax - g.xmin;
    const double h = g.ymax - g.ymin;
    Frame f{g.xmin, g.ymax, kPlotSize / std::max(w, h)};
    // Wide enough for the title too, at about 7.5 pixels a character of 15-pixel text.
    const double width =
        std::max(2 * kMargin + w * f.scale + kBarWidth, 2 * kMargin + 7.5 * static_cast<double>(title.size()));
    const double height = kTitleHeight + h * f.scale + kMargin;
    const auto stride = static_cast<size_t>(field.stride);
    const auto nx = static_cast<size_t>(g.nx);
    const auto ny = static_cast<size_t>(g.ny);
    const ElementTable table = build_element_table(b);
    const std::vector<bool> near_end = near_element_ends(b, table, g);
    std::vector<double> grid(nx * ny);
    // The levels span the values away from the element ends; beyond them
    // the top (bottom) band is open, "≥ x" ("≤ x"). With no such value,
    // all of them.
    double vmin = INFINITY, vmax = -INFINITY, all_min = INFINITY, all_max = -INFINITY;
    for (size_t p = 0; p < nx * ny; ++p) {
        grid[p] = field.values[p * stride + static_cast<size_t>(quantity)];
        if (std::isfinite(grid[p])) {
            all_min = std::min(all_min, grid[p]);
            all_max = std::max(all_max, grid[p]);
            if (!near_end[p]) {
                vmin = std::min(vmin, grid[p]);
                vmax = std::max(vmax, grid[p]);
            }
        }
    }
    if (!std::isfinite(vmin)) {
        vmin = all_min;
        vmax = all_max;
    }
    // The grid points just outside the region take the mean of their
    // neighbours inside, so that the cells the boundary crosses are filled
    // too; the clip path then cuts the picture at the boundary itself.
    std::vector<double> drawn = grid;
    for (size_t j = 0; j < ny; ++j) {
        for (size_t i = 0; i < nx; ++i) {
            if (std::isfinite(grid[j * nx + i])) continue;
            double sum = 0.0;
            int count = 0;
            for (size_t r = j > 0 ? j - 1 : 0; r <= std::min(j + 1, ny - 1); ++r)
                for (size_t a = i > 0 ? i - 1 : 0; a <= std::min(i + 1, nx - 1); ++a)
                    if (std::isfinite(grid[r * nx + a])) {
                        sum += grid[r * nx + a];
                        ++count;
                    }
            if (count > 0) drawn[j * nx + i] = sum / count;
        }
    }
    const auto value = [&](int i, int j) { return drawn[static_cast<size_t>(j) * nx + static_cast<size_t>(i)]; };
    const Family family = b.family;
    std::string o;
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f "
                  "%.0f\" font-family=\"sans-serif\">\n",
                  width, height, width, height);
    o += buf;
    o += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    o += "<text x=\"" + num(kMargin) + "\" y=\"20\" font-size=\"15\">" + pictures::xml_escape(title) + "</text>\n";
    o += "<text x=\"" + num(kMargin) + "\" y=\"36\" font-size=\"12\" fill=\"#444\">" +
         pictures::xml_escape(std::string(problem_files::program_name(b.program)) + ": " +
                              quantity_name(family, quantity) +
                              (family == Family::elastic && (quantity == 5 || quantity == 10)
                                   ? (field.plane_stress ? " (plane stress, sigma_z = 0)" : " (plane strain)")
                                   : "") +
                              ", " + std::to_string(g.nx) + " x " + std::to_string(g.ny) + " points") +
         "</text>\n";

    // The region, for clipping: every boundary as a subpath, even-odd, with
    // the whole box first for the exterior problem.
    std::string region;
    if (b.exterior) {
        command(region, 'M', f.px(g.xmin), f.py(g.ymin));
        command(region, 'H', f.px(g.xmax));
        command(region, 'V', f.py(g.ymax));
        command(region, 'H', f.px(g.xmin));
        region += 'Z';
    }
    for (int j = 0; j < b.num_elements; ++j) {
        const auto k = static_cast<size_t>(j);
        const bool starts = j == 0 || b.boundary[k] != b.boundary[k - 1];
        if (starts) command(region, 'M', f.px(b.x1[k]), f.py(b.y1[k]));
        command(region, 'L', f.px(b.x2[k]), f.py(b.y2[k]));
        const bool ends = j + 1 == b.num_elements || b.boundary[k + 1] != b.boundary[k];
        if (ends) region += "Z";
    }
    o += "<defs><clipPath id=\"region\"><path clip-rule=\"evenodd\" d=\"" + region + "\"/></clipPath></defs>\n";

    const bool has_values = std::isfinite(vmin);
    double step = 1.0, first = 0.0;
    int bands = 1;
    bool open_bottom = false, open_top = false;
    if (has_values) {
        const double range = vmax > vmin ? vmax - vmin : std::max(std::fabs(vmax), 1.0) * 1e-3;
        step = pictures::nice_ceil(range / 10.0);
        // A value a hundredth of a step beyond a level (a prescribed 0
        // computed as -1e-4, say) takes no band of its own; band_of clamps it.
        first = std::floor(vmin / step + 0.01) * step;
        bands = std::max(1, static_cast<int>(std::ceil((vmax - first) / step - 0.01)));
        // Values more than a quarter of a step beyond the levels (near
        // element ends) get an open band of their own on that side; less,
        // and the band at that end takes them.
        if (all_min < first - 0.25 * step) {
            first -= step;
            ++bands;
            open_bottom = true;
        }
        if (all_max > first + bands * step + 0.25 * step) {
            ++bands;
            open_top = true;
        }
    }
    const auto band_colour = [&](int k) { return pictures::colour_at(bands > 1 ? (k + 0.5) / bands : 0.5); };

    if (has_values) {
        std::vector<std::string> paths(static_cast<size_t>(bands));
        std::vector<std::string> lines(static_cast<size_t>(bands + 1));
        std::vector<std::vector<Vertex>> line_marks(static_cast<size_t>(bands + 1));
        const double dxg = w / (g.nx - 1);
        const double dyg = h / (g.ny - 1);
        const auto band_of = [&](double v) {
            return std::clamp(static_cast<int>(std::floor((v - first) / step)), 0, bands - 1);
        };
        for (int j = 0; j + 1 < g.ny; ++j) {
            // A run of whole cells of one band along the row is one rectangle.
            int run_band = -1;
            double run_x0 = 0.0;
            const double row_y0 = g.ymin + j * dyg;
            const auto flush = [&](double x_end) {
                if (run_band < 0) return;
                std::string& d = paths[static_cast<size_t>(run_band)];
                command(d, 'M', f.px(run_x0), f.py(row_y0));
                command(d, 'H', f.px(x_end));
                command(d, 'V', f.py(row_y0 + dyg));
                command(d, 'H', f.px(run_x0));
                d += 'Z';
                run_band = -1;
            };
            for (int i = 0; i + 1 < g.nx; ++i) {
                const double x0 = g.xmin + i * dxg;
                const double y0 = row_y0;
                const Vertex c[4] = {{x0, y0, value(i, j)},
                                     {x0 + dxg, y0, value(i + 1, j)},
                                     {x0 + dxg, y0 + dyg, value(i + 1, j + 1)},
                                     {x0, y0 + dyg, value(i, j + 1)}};
                const bool all =
                    std::isfinite(c[0].v) && std::isfinite(c[1].v) && std::isfinite(c[2].v) && std::isfinite(c[3].v);
                if (all) {
                    const int k0 = band_of(c[0].v);
                    if (k0 == band_of(c[1].v) && k0 == band_of(c[2].v) && k0 == band_of(c[3].v)) {
                        if (run_band != k0) {
                            flush(x0);
                            run_band = k0;
                            run_x0 = x0;
                        }
                        continue;
                    }
                }
                flush(x0);
                const Vertex tris[2][3] = {{c[0], c[1], c[2]}, {c[0], c[2], c[3]}};
                for (const auto& tri : tris) {
                    if (!std::isfinite(tri[0].v) || !std::isfinite(tri[1].v) || !std::isfinite(tri[2].v)) continue;
                    const double lo = std::min({tri[0].v, tri[1].v, tri[2].v});
                    const double hi = std::max({tri[0].v, tri[1].v, tri[2].v});
                    for (int k = band_of(lo); k <= band_of(hi); ++k) {
                        Vertex poly[8];
                        // An open band reaches to the values beyond its level.
                        const double lo_k = open_bottom && k == 0 ? -INFINITY : first + k * step;
                        const double hi_k = open_top && k == bands - 1 ? INFINITY : first + (k + 1) * step;
                        const int n = clip_band(tri, lo_k, hi_k, poly);
                        if (n < 3) continue;
                        std::string& p = paths[static_cast<size_t>(k)];
                        for (int m = 0; m < n; ++m) command(p, m == 0 ? 'M' : 'L', f.px(poly[m].x), f.py(poly[m].y));
                        p += "Z";
                    }
                    // Isolines: the segment of each level that crosses the triangle.
                    for (int k = band_of(lo) + 1; k <= band_of(hi); ++k) {
                        const double level = first + k * step;
                        Vertex ends[2];
                        int found = 0;
                        for (int e = 0; e < 3 && found < 2; ++e) {
                            const Vertex& p = tri[e];
                            const Vertex& q = tri[(e + 1) % 3];
                            if ((p.v < level) != (q.v < level)) {
                                const double t = (level - p.v) / (q.v - p.v);
                                ends[found++] = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), level};
                            }
                        }
                        if (found < 2) continue;
                        const auto ks = static_cast<size_t>(k);
                        command(lines[ks], 'M', f.px(ends[0].x), f.py(ends[0].y));
                        command(lines[ks], 'L', f.px(ends[1].x), f.py(ends[1].y));
                        line_marks[ks].push_back({0.5 * (ends[0].x + ends[1].x), 0.5 * (ends[0].y + ends[1].y), level});
                    }
                }
            }
            flush(g.xmax);
        }
        o += "<g clip-path=\"url(#region)\">\n";
        for (int k = 0; k < bands; ++k) {
            const auto ks = static_cast<size_t>(k);
            if (paths[ks].empty()) continue;
            const std::string c = band_colour(k);
            const std::string from = open_bottom && k == 0 ? "-inf" : label(first + k * step, step);
            const std::string to = open_top && k == bands - 1 ? "inf" : label(first + (k + 1) * step, step);
            o += "<path class=\"band\" data-from=\"" + from + "\" data-to=\"" + to + "\" fill=\"" + c + "\" stroke=\"" +
                 c + "\" stroke-width=\"0.4\" d=\"" + paths[ks] + "\"/>\n";
        }
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].empty()) continue;
            o +=
                "<path class=\"isoline\" fill=\"none\" stroke=\"#222\" stroke-width=\"0.8\" d=\"" + lines[k] + "\"/>\n";
        }
        // One label an isoline, at the first of a few places along its
        // segments (in grid order) that keeps clear of the labels placed,
        // of the element ends' spikes, and whose box is whole inside the
        // region and the frame. An isoline with no such place has none.
        const auto near_end_of = [&](const Vertex& m) {
            const int i = std::clamp(static_cast<int>(std::lround((m.x - g.xmin) / dxg)), 0, g.nx - 1);
            const int j = std::clamp(static_cast<int>(std::lround((m.y - g.ymin) / dyg)), 0, g.ny - 1);
            return static_cast<bool>(near_end[static_cast<size_t>(j) * nx + static_cast<size_t>(i)]);
        };
        std::vector<Vertex> placed;
        for (size_t k = 0; k < line_marks.size(); ++k) {
            const std::vector<Vertex>& marks = line_marks[k];
            if (marks.empty()) continue;
            const std::string text = label(marks.front().v, step);
            // About 6 pixels a character of 10-pixel text, and the white halo.
            const double half_w = 3.0 * static_cast<double>(text.size()) + 3.0, half_h = 7.0;
            for (const double share : {0.25 + 0.25 * static_cast<double>(k % 3), 0.5, 0.25, 0.75, 0.1, 0.9, 0.4, 0.6,
                                       0.05, 0.95, 0.15, 0.35, 0.65, 0.85}) {
                const Vertex& m = marks[static_cast<size_t>(share * static_cast<double>(marks.size() - 1))];
                const bool clear = std::all_of(placed.begin(), placed.end(), [&](const Vertex& q) {
                    return std::hypot(f.px(q.x) - f.px(m.x), f.py(q.y) - f.py(m.y)) > 28.0;
                });
                if (!clear || near_end_of(m) || !label_fits(b, table, g, f.scale, m.x, m.y, half_w, half_h)) continue;
                placed.push_back(m);
                o += "<text class=\"isoline-label\" x=\"" + num(f.px(m.x)) + "\" y=\"" + num(f.py(m.y) + 3.5) +
                     "\" font-size=\"10\" text-anchor=\"middle\" stroke=\"white\" stroke-width=\"2.5\" "
                     "paint-order=\"stroke\">" +
                     text + "</text>\n";
                break;
            }
        }
        o += "</g>\n";
    }

    // The boundary over the map.
    o += "<path class=\"boundary\" fill=\"none\" stroke=\"black\" stroke-width=\"1.6\" stroke-linejoin=\"round\" d=\"" +
         region.substr(b.exterior ? region.find('Z') + 1 : 0) + "\"/>\n";

    // The colour bar: one box a band, the levels beside.
    if (has_values) {
        const double bx = 2 * kMargin + w * f.scale;
        const double top = kTitleHeight + 10;
        const double bar_h = std::min(h * f.scale - 20, 24.0 * bands);
        const double box_h = bar_h / bands;
        o += "<g class=\"colorbar\">\n";
        for (int k = 0; k < bands; ++k) {
            const double y = top + bar_h - (k + 1) * box_h;
            o += "<rect x=\"" + num(bx) + "\" y=\"" + num(y) + "\" width=\"18\" height=\"" + num(box_h) + "\" fill=\"" +
                 band_colour(k) + "\" stroke=\"#222\" stroke-width=\"0.5\"/>\n";
        }
        // The levels at the boxes' edges; an open band's box is labelled at
        // its middle, "≥ x" or "≤ x", and the edges beyond it are not.
        for (int k = 0; k <= bands; ++k) {
            if ((open_bottom && k <= 1) || (open_top && k >= bands - 1)) continue;
            const double y = top + bar_h - k * box_h;
            o += "<text x=\"" + num(bx + 24) + "\" y=\"" + num(y + 4) + "\" font-size=\"11\">" +
                 label(first + k * step, step) + "</text>\n";
        }
        if (open_bottom) {
            o += "<text class=\"open-band\" x=\"" + num(bx + 24) + "\" y=\"" + num(top + bar_h - 0.5 * box_h + 4) +
                 "\" font-size=\"11\">\u2264 " + label(first + step, step) + "</text>\n";
        }
        if (open_top) {
            o += "<text class=\"open-band\" x=\"" + num(bx + 24) + "\" y=\"" + num(top + 0.5 * box_h + 4) +
                 "\" font-size=\"11\">\u2265 " + label(first + (bands - 1) * step, step) + "</text>\n";
        }
        o += "</g>\n";
    }
    o += "</svg>\n";
    return o;
}

}  // namespace bem_field
