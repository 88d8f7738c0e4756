// write_svg: Report in, SVG text out (see the header). World coordinates are
// mapped to one square panel with y upwards; sizes of arrows and labels are in
// pixels so that they read the same at every scale of problem.
#include "bem_plot/write_svg.hpp"

#include <algorithm>
#include <cmath>

#include "bem_plot/derive_values.hpp"
#include "pictures/colour_map.hpp"
#include "pictures/draw_chart.hpp"
#include "pictures/svg_text.hpp"

namespace bem_plot {
namespace {

using pictures::Chart;
using pictures::colour_at;
using pictures::draw_chart;
using pictures::exact;
using pictures::fixed;
using pictures::kColourStopCount;
using pictures::kColourStops;
using pictures::nice_floor;
using pictures::px;
using pictures::xml_escape;

// All of these are SVG pixels. The panel runs from x = 20 to 660, which leaves a gap of 30 before
// the legend column at 690; widening the panel means moving kSideX too.
constexpr double kWidth = 1000.0;
constexpr double kPanelX = 20.0, kPanelY = 50.0, kPanelSize = 640.0;
constexpr double kSideX = 690.0;
constexpr double kChartHeight = 230.0;
constexpr double kNormalLength = 22.0;
constexpr double kArrowShare = 0.12;     // longest interior arrow, of the problem's size
constexpr double kDeformedShare = 0.08;  // largest boundary displacement drawn, of the size

// One scale serves both axes, so angles and shapes are kept and a normal drawn in pixels still
// stands square to its element.
struct View {
    double scale = 1.0, cx = 0.0, cy = 0.0;  // world centre
};

// The world centre lands on the middle of the panel, x = 340. With scale 100 and cx = 2, the point
// x = 3 goes to 440.
double sx(const View& v, double x) { return kPanelX + 0.5 * kPanelSize + (x - v.cx) * v.scale; }
// SVG counts y downwards, hence the minus sign. The centre lands on 370, and a point one unit
// above it at scale 100 goes to 270. Code that adds pixel offsets along a world direction has to
// flip the y part in the same way.
double sy(const View& v, double y) { return kPanelY + 0.5 * kPanelSize - (y - v.cy) * v.scale; }

// Starts inside out, so that the first point given to extend sets all four sides. The sides mean
// nothing until at least one point has been added.
struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};
void extend(Box& b, Point p) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
}
double diagonal(const Box& b) { return std::hypot(b.x1 - b.x0, b.y1 - b.y0); }

// Places v linearly within the range: with min 2 and max 6, the value 3 asks for the colour at
// 0.25. When all values are equal the quotient would be 0/0, so the middle colour is taken; the
// colour bar makes the same choice.
std::string colour_for(double v, Range range) {
    if (range.max <= range.min) return colour_at(0.5);
    return colour_at((v - range.min) / (range.max - range.min));
}

// Node dots and legend entries both take their colour from here, so they agree as long as
// node_kind and kinds_of spell the kinds alike. A string that matches none of the tests gets the
// last colour.
const char* kind_colour(const std::string& kind) {
    if (kind == "potential" || kind == "displacement") return "#1f77b4";
    if (kind == "flux" || kind == "traction") return "#ff7f0e";
    if (kind == "mixed" || kind == "displacement-x traction-y") return "#2ca02c";
    return "#d62728";  // traction-x displacement-y
}

// The order here is the order of the legend rows. The strings are keys for kind_colour and
// kind_label, so a changed spelling has to be changed in those two as well.
std::vector<std::string> kinds_of(Program p) {
    if (p == Program::elastic2d) {
        return {"displacement", "traction", "displacement-x traction-y", "traction-x displacement-y"};
    }
    if (p == Program::pot_linear) return {"potential", "flux", "mixed"};
    return {"potential", "flux"};
}

std::string kind_label(Program p, const std::string& kind) {
    if (kind == "potential") return "u prescribed";
    if (kind == "flux") return "q prescribed";
    if (kind == "mixed") return p == Program::pot_linear ? "u on one side, q on the other" : kind;
    if (kind == "displacement") return "displacement prescribed";
    if (kind == "traction") return "traction prescribed";
    if (kind == "displacement-x traction-y") return "x: displacement, y: traction";
    return "x: traction, y: displacement";
}

// Takes pixels, not world coordinates. The attributes go in as they are, so callers pass complete,
// already quoted attribute text.
std::string line(double x1, double y1, double x2, double y2, const std::string& attrs) {
    return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) + "\" " + attrs +
           "/>";
}

// The label s is escaped here, so callers pass it plain; escaping it beforehand would show the
// entities in the picture. The attributes are inserted unchanged.
std::string text(double x, double y, const std::string& s, const std::string& attrs) {
    return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" " + attrs + ">" + xml_escape(s) + "</text>";
}

std::string defs() {
    return "<defs>\n"
           "<marker id=\"element-head\" viewBox=\"0 0 10 10\" refX=\"5\" refY=\"5\" markerWidth=\"6\" "
           "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#222\"/></marker>\n"
           "<marker id=\"normal-head\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"6\" "
           "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,1 L10,5 L0,9 z\" fill=\"#9b59b6\"/></marker>\n"
           "<marker id=\"vector-head\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"5\" "
           "markerHeight=\"5\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#c0392b\"/></marker>\n"
           "</defs>\n";
}

// Elements of boundary b, in their order.
std::vector<size_t> elements_of(const Report& r, int b) {
    std::vector<size_t> list;
    for (size_t e = 0; e < r.elements.size(); ++e) {
        if (r.elements[e].boundary == b) list.push_back(e);
    }
    return list;
}

// Boundaries are numbered from 0, so the count is the highest index plus one, and 0 for a report
// without elements. An index that no element uses still counts, and elements_of then returns an
// empty list for it.
int boundary_count(const Report& r) {
    int n = 0;
    for (const Element& e : r.elements) n = std::max(n, e.boundary + 1);
    return n;
}

// The region the programs solve in: everything to the left of the boundary,
// filled by winding number, so that a boundary listed the wrong way round
// shows at once (a hole filled in, or the outside shaded).
std::string region(const Report& r, const View& v, const Box& panel_world) {
    // Sums the cross products of all elements, which gives twice the signed area; the half is left
    // out because only the sign is used. A unit square run counter-clockwise gives 0 + 1 + 1 + 0 =
    // 2, and a clockwise loop counts negative, so a hole subtracts from its outer boundary.
    std::string d;
    double area = 0.0;
    for (size_t e = 0; e < r.elements.size(); ++e) {
        const Point a = element_start(r, e), b = element_end(r, e);
        area += a.x * b.y - b.x * a.y;
    }
    // Each boundary becomes a closed subpath of its own. Writing the start points is enough, since
    // an element ends where the next one starts and Z draws the last side; this relies on the
    // elements of a boundary being listed in chain order.
    for (int b = 0; b < boundary_count(r); ++b) {
        const std::vector<size_t> list = elements_of(r, b);
        for (size_t k = 0; k < list.size(); ++k) {
            const Point a = element_start(r, list[k]);
            d += (k == 0 ? "M" : "L") + px(sx(v, a.x)) + " " + px(sy(v, a.y)) + " ";
        }
        if (!list.empty()) d += "Z ";
    }
    // The frame is added counter-clockwise in world terms. Outside a clockwise hole the winding
    // number is then 1 and gets filled; inside it is 1 - 1 = 0 and stays blank.
    if (area < 0.0) {  // an exterior problem: the region reaches out to the frame
        d += "M" + px(sx(v, panel_world.x0)) + " " + px(sy(v, panel_world.y0)) + " L" + px(sx(v, panel_world.x1)) +
             " " + px(sy(v, panel_world.y0)) + " L" + px(sx(v, panel_world.x1)) + " " + px(sy(v, panel_world.y1)) +
             " L" + px(sx(v, panel_world.x0)) + " " + px(sy(v, panel_world.y1)) + " Z";
    }
    return "<path class=\"region\" d=\"" + d + "\" fill=\"#e8eef6\" fill-rule=\"nonzero\" stroke=\"none\"/>\n";
}

// Interior points count as well as boundary nodes, because both are drawn with the same
// magnification and neither should leave the picture. The result is 0 when nothing moves or there
// are no results, which the caller tests before dividing.
double max_boundary_displacement(const Report& r) {
    double m = 0.0;
    for (const NodeResult& n : r.nodes) m = std::max(m, std::hypot(n.ux, n.uy));
    for (const InteriorResult& p : r.interior) m = std::max(m, std::hypot(p.ux, p.uy));
    return m;
}

}  // namespace

// Works in two stages. First the magnification, the arrow scale and the view are fixed, in that
// order, since each depends on the one before. Then the text is appended in painting order: SVG
// draws later items over earlier ones, so moving a block changes what covers what.
std::string write_svg(const Report& r) {
    const bool elas = elastic(r.program);
    const bool linear = r.program == Program::pot_linear;

    Box geometry;
    for (const Point& p : r.points) extend(geometry, p);
    for (const InteriorResult& p : r.interior) extend(geometry, p.at);
    // Measured on the undeformed points alone, because the magnification and the arrow scale are
    // derived from it. The lower limit keeps it above zero when all points coincide.
    const double size = std::max(diagonal(geometry), 1e-12);

    // The deformed boundary is drawn with a round magnification that makes
    // the largest displacement a visible share of the problem's size.
    double magnification = 1.0;
    // With a size of 10 and a largest displacement of 0.003 the raw factor is 0.08 * 10 / 0.003,
    // about 267, before nice_floor rounds it. Without displacements the factor stays 1 and the
    // division is avoided.
    if (elas && max_boundary_displacement(r) > 0.0) {
        magnification = nice_floor(kDeformedShare * size / max_boundary_displacement(r));
    }
    // Grows to hold whatever is drawn beyond the geometry, first the deformed boundary and then
    // the arrow tips. The view is taken from this box, so both must be added before the scale is
    // computed.
    Box all = geometry;
    if (elas) {
        for (size_t i = 0; i < r.points.size(); ++i) {
            const Point d = end_displacement(r, i);
            extend(all, Point{r.points[i].x + magnification * d.x, r.points[i].y + magnification * d.y});
        }
        // Nodes are added besides the element ends, because the deformed outline passes through
        // both and a displaced node can lie further out than its neighbours.
        for (const NodeResult& n : r.nodes) {
            extend(all, Point{n.at.x + magnification * n.ux, n.at.y + magnification * n.uy});
        }
    }

    // Interior arrows: displacements at the boundary's magnification; fluxes
    // scaled so that the longest is a fixed share of the problem's size.
    double arrow_scale = 0.0;
    // Also printed in the legend for the potential programs, where it tells the reader what the
    // longest arrow stands for.
    double longest = 0.0;
    for (const InteriorResult& p : r.interior) {
        longest = std::max(longest, elas ? std::hypot(p.ux, p.uy) : std::hypot(p.qx, p.qy));
    }
    if (elas) {
        arrow_scale = magnification;
    } else if (longest > 0.0) {
        // World units per unit of flux. With a size of 10 and a longest flux of 4 this is 0.12 *
        // 10 / 4 = 0.3, so the longest arrow measures 1.2 units. If all fluxes are zero the scale
        // stays 0 and no arrow passes the length test further down.
        arrow_scale = kArrowShare * size / longest;
    }
    for (const InteriorResult& p : r.interior) {
        const double vx = elas ? p.ux : p.qx, vy = elas ? p.uy : p.qy;
        extend(all, Point{p.at.x + arrow_scale * vx, p.at.y + arrow_scale * vy});
    }

    View v;
    // The lower limits matter when everything falls on one spot: the scale below would otherwise
    // divide by zero.
    const double w = std::max(all.x1 - all.x0, 1e-12), h = std::max(all.y1 - all.y0, 1e-12);
    // The larger extent fills 86 % of the panel, 550.4 of 640 pixels. That leaves 44.8 on either
    // side, enough for a normal of 22 pixels and the numbers beside the boundary.
    v.scale = 0.86 * kPanelSize / std::max(w, h);
    v.cx = 0.5 * (all.x0 + all.x1);
    v.cy = 0.5 * (all.y0 + all.y1);
    // Half the panel's side in world units. The box made from it is the frame itself, not the
    // extent of the drawing, so an exterior region is shaded right up to the border.
    const double half = 0.5 * kPanelSize / v.scale;
    const Box panel_world{v.cx - half, v.cy - half, v.cx + half, v.cy + half};

    // Holds one value per interior point in the report's order; the drawing loop below reads it by
    // the same index.
    const std::vector<double> colour_values = interior_colour_values(r);
    const Range range = range_of(colour_values);

    const int charts = 2;
    // Comes to 50 + 640 + 30 = 720, and the total height to 720 + 2 * 240 + 10 = 1210. A further
    // chart needs the count above raised, or it falls outside the viewBox.
    const double chart_top = kPanelY + kPanelSize + 30.0;
    const double height = chart_top + charts * (kChartHeight + 10.0) + 10.0;

    std::string o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" + px(height) +
         "\" viewBox=\"0 0 " + px(kWidth) + " " + px(height) + "\" font-family=\"sans-serif\" data-program=\"" +
         program_name(r.program) + "\">\n";
    o += "<title>" + xml_escape(std::string(program_name(r.program)) + ": " + r.title) + "</title>\n";
    o += defs();
    o += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    o += text(kPanelX, 30, std::string(program_name(r.program)) + ": " + r.title,
              "class=\"title\" font-size=\"16\" font-weight=\"bold\"") +
         "\n";

    // Geometry panel.
    o += "<g class=\"geometry\">\n";
    o += "<rect class=\"panel\" x=\"" + px(kPanelX) + "\" y=\"" + px(kPanelY) + "\" width=\"" + px(kPanelSize) +
         "\" height=\"" + px(kPanelSize) + "\" fill=\"none\" stroke=\"#bbb\"/>\n";
    // Painted before the lines and markers, which its fill would otherwise cover.
    o += region(r, v, panel_world);

    if (elas) {
        for (int b = 0; b < boundary_count(r); ++b) {
            std::string d;
            // An element adds two vertices, its displaced start and its displaced node, so four
            // elements give an outline of eight. The end is left to the next element, or to the
            // closing Z for the last one.
            for (const size_t e : elements_of(r, b)) {
                const size_t p = static_cast<size_t>(r.elements[e].first);
                const Point dp = end_displacement(r, p);
                // Nodes run parallel to elements here: entry e is the node of element e.
                const NodeResult& n = r.nodes[e];
                d += (d.empty() ? "M" : "L") + px(sx(v, r.points[p].x + magnification * dp.x)) + " " +
                     px(sy(v, r.points[p].y + magnification * dp.y)) + " L" + px(sx(v, n.at.x + magnification * n.ux)) +
                     " " + px(sy(v, n.at.y + magnification * n.uy)) + " ";
            }
            o += "<path class=\"deformed\" data-boundary=\"" + std::to_string(b + 1) + "\" data-magnification=\"" +
                 exact(magnification) + "\" d=\"" + d +
                 "Z\" fill=\"none\" stroke=\"#c0392b\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>\n";
        }
    }

    // Elements, boundary by boundary; the arrow head sits past the node of a
    // constant element so that the node marker does not hide it.
    const double head_at = linear ? 0.5 : 0.75;
    for (int b = 0; b < boundary_count(r); ++b) {
        o += "<g class=\"boundary\" data-boundary=\"" + std::to_string(b + 1) + "\">\n";
        for (const size_t e : elements_of(r, b)) {
            const Point a = element_start(r, e), c = element_end(r, e);
            // A vertex placed on the straight element just to carry the head, since marker-mid
            // draws at inner vertices and a plain two-point line has none. For an element from
            // (0,0) to (4,0) it is (3,0) with constant elements and (2,0) with linear ones.
            const Point m{a.x + head_at * (c.x - a.x), a.y + head_at * (c.y - a.y)};
            // Indices count from 0 in the report and from 1 in the picture, hence the + 1 on
            // elements, points and boundaries throughout.
            o += "<path class=\"element\" data-element=\"" + std::to_string(e + 1) + "\" data-from=\"" +
                 std::to_string(r.elements[e].first + 1) + "\" data-to=\"" + std::to_string(r.elements[e].second + 1) +
                 "\" d=\"M" + px(sx(v, a.x)) + " " + px(sy(v, a.y)) + " L" + px(sx(v, m.x)) + " " + px(sy(v, m.y)) +
                 " L" + px(sx(v, c.x)) + " " + px(sy(v, c.y)) +
                 "\" fill=\"none\" stroke=\"#222\" stroke-width=\"1.6\" marker-mid=\"url(#element-head)\"/>\n";
        }
        o += "</g>\n";
    }

    // Outward normals, at the node of each element (at both ends of a linear one).
    for (size_t e = 0; e < r.elements.size(); ++e) {
        const Point nrm = element_normal(r, e);
        std::vector<std::pair<Point, std::string>> feet;
        // The side is named as seen from the node: the element that starts at a node lies after
        // it, the one that ends there lies before it. At a corner the two normals differ, so both
        // are drawn from the same foot.
        if (linear) {
            feet.push_back({element_start(r, e), "postnodal"});
            feet.push_back({element_end(r, e), "prenodal"});
        } else {
            feet.push_back({r.nodes[e].at, "node"});
        }
        for (const auto& [foot, side] : feet) {
            const double x1 = sx(v, foot.x), y1 = sy(v, foot.y);
            // The offset is added in pixels after the mapping, so the length does not follow the
            // scale. The y part is subtracted because pixel y runs downwards.
            o += line(x1, y1, x1 + kNormalLength * nrm.x, y1 - kNormalLength * nrm.y,
                      "class=\"normal\" data-element=\"" + std::to_string(e + 1) + "\" data-side=\"" + side +
                          "\" stroke=\"#9b59b6\" stroke-width=\"1.2\" marker-end=\"url(#normal-head)\"") +
                 "\n";
        }
    }

    // Element numbers inside, beside the element's middle.
    for (size_t e = 0; e < r.elements.size(); ++e) {
        const Point a = element_start(r, e), c = element_end(r, e), nrm = element_normal(r, e);
        // The signs are the reverse of those used for the normals, which moves the number 11
        // pixels to the inner side. The 3.5 added below lowers the text baseline so that the
        // digits look centred on that height.
        const double mx = sx(v, 0.5 * (a.x + c.x)) - 11.0 * nrm.x, my = sy(v, 0.5 * (a.y + c.y)) + 11.0 * nrm.y;
        o += text(mx, my + 3.5, std::to_string(e + 1),
                  "class=\"element-number\" font-size=\"10\" text-anchor=\"middle\" fill=\"#222\"") +
             "\n";
    }

    // Nodes, coloured by what is prescribed there.
    for (size_t i = 0; i < r.nodes.size(); ++i) {
        const std::string kind = node_kind(r, i);
        o += "<circle class=\"node\" data-node=\"" + std::to_string(i + 1) + "\" data-kind=\"" + kind + "\" cx=\"" +
             px(sx(v, r.nodes[i].at.x)) + "\" cy=\"" + px(sy(v, r.nodes[i].at.y)) + "\" r=\"4\" fill=\"" +
             kind_colour(kind) + "\" stroke=\"#222\" stroke-width=\"0.6\"/>\n";
        if (linear) {  // nodes and elements are numbered apart here
            // With linear elements node i is the start of element i, so its two neighbours are
            // that element and the one ending at the node. The sum of their normals points along
            // the bisector of the corner.
            const Point pre = element_normal(r, element_ending_at(r, i)), post = element_normal(r, i);
            double bx = pre.x + post.x, by = pre.y + post.y;
            const double len = std::hypot(bx, by);
            // The two normals cancel where the boundary folds back on itself. The sum is then left
            // undivided and the number sits practically on the node. For normals (1,0) and (0,1)
            // the unit bisector is (0.707, 0.707), and the number moves about 9.9 pixels left and
            // 9.9 down.
            if (len > 1e-9) {
                bx /= len;
                by /= len;
            }
            o += text(sx(v, r.nodes[i].at.x) - 14.0 * bx, sy(v, r.nodes[i].at.y) + 14.0 * by + 3.5,
                      std::to_string(i + 1),
                      "class=\"node-number\" font-size=\"9\" font-style=\"italic\" text-anchor=\"middle\" "
                      "fill=\"#555\"") +
                 "\n";
        }
    }

    // Interior points, then their arrows over them so that short ones show.
    std::string arrows;
    for (size_t p = 0; p < r.interior.size(); ++p) {
        const InteriorResult& ip = r.interior[p];
        const double x1 = sx(v, ip.at.x), y1 = sy(v, ip.at.y);
        const double vx = elas ? ip.ux : ip.qx, vy = elas ? ip.uy : ip.qy;
        // arrow_scale turns the value into world units and v.scale turns those into pixels.
        const double x2 = x1 + arrow_scale * vx * v.scale, y2 = y1 - arrow_scale * vy * v.scale;
        // The head keeps its size however short the line is, so an arrow of a pixel or less would
        // show a head without a readable direction. The point itself is still drawn.
        if (std::hypot(x2 - x1, y2 - y1) > 1.0) {
            arrows += line(x1, y1, x2, y2,
                           "class=\"vector\" data-point=\"" + std::to_string(p + 1) +
                               "\" stroke=\"#c0392b\" stroke-width=\"1.6\" marker-end=\"url(#vector-head)\"") +
                      "\n";
        }
        o += "<circle class=\"interior\" data-point=\"" + std::to_string(p + 1) + "\" data-value=\"" +
             exact(colour_values[p]) + "\" cx=\"" + px(x1) + "\" cy=\"" + px(y1) + "\" r=\"6\" fill=\"" +
             colour_for(colour_values[p], range) + "\" stroke=\"#222\"/>\n";
    }
    o += arrows;
    o += "</g>\n";

    // Legend and colour bar beside the panel.
    double ly = kPanelY + 10.0;
    o += "<g class=\"legend\">\n";
    o += text(kSideX, ly, "Boundary", "font-size=\"13\" font-weight=\"bold\"") + "\n";
    ly += 20;
    o += "<path d=\"M" + px(kSideX) + " " + px(ly) + " L" + px(kSideX + 18) + " " + px(ly) + " L" + px(kSideX + 30) +
         " " + px(ly) + "\" stroke=\"#222\" stroke-width=\"1.6\" marker-mid=\"url(#element-head)\"/>" +
         text(kSideX + 40, ly + 4, "element, in its direction, and its number", "font-size=\"12\"") + "\n";
    ly += 20;
    o += line(kSideX, ly, kSideX + 28, ly, "stroke=\"#9b59b6\" stroke-width=\"1.2\" marker-end=\"url(#normal-head)\"") +
         text(kSideX + 40, ly + 4, linear ? "outward normal at each element end" : "outward normal at each node",
              "font-size=\"12\"") +
         "\n";
    ly += 20;
    // The fill repeats the one used in region; change the two together.
    o += "<rect x=\"" + px(kSideX) + "\" y=\"" + px(ly - 7) + "\" width=\"28\" height=\"14\" fill=\"#e8eef6\"/>" +
         text(kSideX + 40, ly + 4, "region (to the left of the elements)", "font-size=\"12\"") + "\n";
    ly += 24;
    o += text(kSideX, ly, "Nodes", "font-size=\"13\" font-weight=\"bold\"") + "\n";
    ly += 20;
    for (const std::string& kind : kinds_of(r.program)) {
        o += "<circle cx=\"" + px(kSideX + 14) + "\" cy=\"" + px(ly) + "\" r=\"4\" fill=\"" + kind_colour(kind) +
             "\" stroke=\"#222\" stroke-width=\"0.6\"/>" +
             text(kSideX + 40, ly + 4, kind_label(r.program, kind), "font-size=\"12\"") + "\n";
        ly += 18;
    }
    if (linear) {
        // The 7 is just a sample in the style of the node numbers.
        o += text(kSideX + 14, ly + 4, "7",
                  "font-size=\"9\" font-style=\"italic\" text-anchor=\"middle\" fill=\"#555\"") +
             text(kSideX + 40, ly + 4, "node number", "font-size=\"12\"") + "\n";
        ly += 18;
    }
    if (elas) {
        ly += 6;
        o += line(kSideX, ly, kSideX + 28, ly, "stroke=\"#c0392b\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"") +
             text(kSideX + 40, ly + 4, "deformed boundary, displacements x " + exact(magnification),
                  "font-size=\"12\"") +
             "\n";
        ly += 18;
    }
    if (!r.interior.empty()) {
        ly += 10;
        o += text(kSideX, ly, "Interior points", "font-size=\"13\" font-weight=\"bold\"") + "\n";
        ly += 20;
        o += line(kSideX, ly, kSideX + 28, ly,
                  "stroke=\"#c0392b\" stroke-width=\"1.6\" marker-end=\"url(#vector-head)\"") +
             text(kSideX + 40, ly + 4,
                  elas ? "displacement x " + exact(magnification) : "(q_x, q_y) = grad u, longest " + fixed(longest, 4),
                  "font-size=\"12\"") +
             "\n";
        ly += 18;
        o += text(kSideX, ly + 4,
                  elas ? (r.plane_stress
                              ? std::string("colour: von Mises stress (plane stress, sigma_z = 0)")
                              : "colour: von Mises stress (plane strain, nu = " + exact(r.poisson_ratio) + ")")
                       : "colour: potential u",
                  "font-size=\"12\"") +
             "\n";
        ly += 16;
    }
    o += "</g>\n";

    if (!r.interior.empty()) {
        // The bar is 220 high unless the space left in the panel is smaller. The longest legend,
        // that of elastic2d, ends at ly = 324, so the bar starts at 336 and 344 pixels remain; the
        // limit begins to matter when rows are added.
        const double bar_top = ly + 12, bar_h = std::min(220.0, kPanelY + kPanelSize - bar_top - 10);
        const char* quantity = elas ? "von Mises" : "u";
        o += "<g class=\"colorbar\" data-quantity=\"" + std::string(quantity) + "\" data-min=\"" + exact(range.min) +
             "\" data-max=\"" + exact(range.max) + "\">\n";
        // Runs from the bottom (y = 1) to the top (y = 0), so the first colour stop belongs to the
        // smallest value, in step with the label heights below.
        o += "<linearGradient id=\"colour-scale\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"0\">";
        for (int k = 0; k < kColourStopCount; ++k) {
            // The cast comes before the division; in whole numbers every offset but the last would
            // be 0.
            o += "<stop offset=\"" + fixed(static_cast<double>(k) / (kColourStopCount - 1), 3) + "\" stop-color=\"" +
                 kColourStops[k] + "\"/>";
        }
        o += "</linearGradient>\n";
        const std::string fill = range.max > range.min ? "url(#colour-scale)" : colour_at(0.5);
        o += "<rect x=\"" + px(kSideX) + "\" y=\"" + px(bar_top) + "\" width=\"22\" height=\"" + px(bar_h) +
             "\" fill=\"" + fill + "\" stroke=\"#222\"/>\n";
        // Equal values get a single label at mid-height, which also avoids dividing by labels - 1
        // = 0. Otherwise five labels split the range evenly: 2 to 6 is marked 2, 3, 4, 5, 6.
        const int labels = range.max > range.min ? 5 : 1;
        for (int k = 0; k < labels; ++k) {
            const double t = labels == 1 ? 0.5 : static_cast<double>(k) / (labels - 1);
            const double value = range.min + t * (range.max - range.min);
            const double y = bar_top + (1.0 - t) * bar_h;
            o += line(kSideX + 22, y, kSideX + 28, y, "stroke=\"#222\"") +
                 text(kSideX + 32, y + 4, fixed(value, 4), "class=\"colorbar-label\" font-size=\"11\"") + "\n";
        }
        o += "</g>\n";
    }

    // Charts of the boundary values.
    Chart first, second;
    first.boundary_last = second.boundary_last = r.boundary_last;
    // Picks one quantity from the nodes in report order, so that values and flags of a series
    // match entry by entry.
    auto column = [&](auto get) {
        std::vector<double> values;
        for (const NodeResult& n : r.nodes) values.push_back(get(n));
        return values;
    };
    // Tells for each node whether quantity k was prescribed rather than computed. The calls below
    // fix the numbering: for elastic2d 0 and 1 are the displacements and 2 and 3 the tractions;
    // otherwise 0 is u and 1 is q, with 2 the postnodal q of pot_linear.
    auto given = [&](size_t k) {
        std::vector<bool> flags;
        for (size_t i = 0; i < r.nodes.size(); ++i) flags.push_back(prescribed_at(r, i)[k]);
        return flags;
    };
    if (elas) {
        first.title = "Boundary displacements";
        first.quantity = "displacement";
        first.series = {{"displacement x", "#1f77b4", column([](const NodeResult& n) { return n.ux; }), given(0)},
                        {"displacement y", "#ff7f0e", column([](const NodeResult& n) { return n.uy; }), given(1)}};
        second.title = "Boundary tractions";
        second.quantity = "traction";
        second.series = {{"traction x", "#1f77b4", column([](const NodeResult& n) { return n.tx; }), given(2)},
                         {"traction y", "#ff7f0e", column([](const NodeResult& n) { return n.ty; }), given(3)}};
    } else {
        first.title = "Boundary potential u";
        first.quantity = "u";
        first.series = {{"u", "#1f77b4", column([](const NodeResult& n) { return n.u; }), given(0)}};
        second.title = "Boundary flux q";
        second.quantity = "q";
        // A linear node can have a different flux on either side, at a corner for instance, so the
        // two sides are separate series; u has one value there.
        if (linear) {
            second.series = {
                {"prenodal q", "#ff7f0e", column([](const NodeResult& n) { return n.q; }), given(1)},
                {"postnodal q", "#2ca02c", column([](const NodeResult& n) { return n.q_post; }), given(2)}};
        } else {
            second.series = {{"q", "#ff7f0e", column([](const NodeResult& n) { return n.q; }), given(1)}};
        }
    }
    o += draw_chart(first, 20, chart_top, kWidth - 40, kChartHeight);
    // Starts at 720 + 240 = 960 and ends at 1190, which leaves 20 pixels to the bottom edge.
    o += draw_chart(second, 20, chart_top + kChartHeight + 10, kWidth - 40, kChartHeight);
    o += "</svg>\n";
    return o;
}

}  // namespace bem_plot
