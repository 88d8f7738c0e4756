// draw_outline: Outline in, SVG text out (see the header).
#include "pictures/draw_outline.hpp"

#include <algorithm>
#include <cmath>

#include "pictures/svg_text.hpp"

namespace pictures {

// Goes over the outline twice: first to find the box of its finite coordinates, then to write the
// SVG through sx and sy, which turn problem units into pixels. One scale serves both axes, so
// shapes keep their proportions. Layers are appended in painting order, later ones over earlier
// ones, and the legend has a column of its own at the right. Each element's style must be a valid
// index into outline.styles.
std::string draw_outline(const Outline& outline, double width) {
    // The box of everything drawn, in the problem's units.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    const auto take = [&](geometry::Point p) {
        // An infinite coordinate would stretch the box without limit and spoil the mapping of all
        // other points.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    };
    for (const OutlineElement& e : outline.elements) {
        take(e.start);
        take(e.end);
    }
    for (const geometry::Point p : outline.points) take(p);
    // With no finite point the box is still inside out (x1 = -1e300 below x0 = 1e300), so it
    // collapses to the origin.
    if (!(x1 >= x0)) x0 = x1 = y0 = y1 = 0.0;
    double span = std::max(x1 - x0, y1 - y0);
    // A single point, or several that coincide, gives a span of 0, which the scale would divide
    // by.
    if (!(span > 0.0) || !std::isfinite(span)) span = 1.0;

    const double legend = 340, margin = 30, top = 52;
    const double drawing = width - legend - 2 * margin;
    // The longer side of the box fills the drawing width: at width 1000, drawing is 600, so a 4 by
    // 2 box gets scale 150 and is 300 pixels high.
    const double scale = drawing / span;
    const double height_px = std::max((y1 - y0) * scale, 0.0) + top + 2 * margin;
    // Must match the 18 pixel steps of the legend loops below; the 60 covers the starting margin
    // of 30 and the gap of 8, and leaves 22 at the bottom.
    const double legend_rows = static_cast<double>(outline.styles.size() + outline.notes.size()) * 18 + 60;
    const double height = std::max(height_px, legend_rows + top);
    const auto sx = [&](double x) { return margin + (x - x0) * scale; };
    // SVG's y grows downwards, so heights are measured from y1, the top of the box.
    const auto sy = [&](double y) { return top + margin + (y1 - y) * scale; };

    std::string o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(width) + "\" height=\"" + px(height) +
         "\" viewBox=\"0 0 " + px(width) + " " + px(height) + "\" font-family=\"sans-serif\">\n";
    o += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    o += "<text class=\"title\" x=\"" + px(margin) + "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">" +
         xml_escape(outline.title) + "</text>\n";
    o += "<text class=\"subtitle\" x=\"" + px(margin) + "\" y=\"42\" font-size=\"12\" fill=\"#444\">" +
         xml_escape(outline.subtitle) + "</text>\n";

    // Elements, then their ends and normals over them.
    o += "<g class=\"elements\" stroke-width=\"2.5\" stroke-linecap=\"round\">\n";
    for (const OutlineElement& e : outline.elements) {
        const OutlineStyle& s = outline.styles[static_cast<std::size_t>(e.style)];
        o += "<line x1=\"" + px(sx(e.start.x)) + "\" y1=\"" + px(sy(e.start.y)) + "\" x2=\"" + px(sx(e.end.x)) +
             "\" y2=\"" + px(sy(e.end.y)) + "\" stroke=\"" + s.colour + "\"" +
             (s.dash.empty() ? std::string() : " stroke-dasharray=\"" + s.dash + "\"") + "/>\n";
    }
    o += "</g>\n<g class=\"element-ends\" fill=\"#000\">\n";
    // Marking starts alone is enough on a closed boundary, where each element ends at the start of
    // the next.
    for (const OutlineElement& e : outline.elements)
        o += "<circle cx=\"" + px(sx(e.start.x)) + "\" cy=\"" + px(sy(e.start.y)) + "\" r=\"2.2\"/>\n";
    o += "</g>\n<g class=\"normals\" stroke=\"#555\" stroke-width=\"1\">\n";
    for (const OutlineElement& e : outline.elements) {
        const double mx = sx((e.start.x + e.end.x) / 2), my = sy((e.start.y + e.end.y) / 2);
        const double pixels = std::hypot(sx(e.end.x) - sx(e.start.x), sy(e.end.y) - sy(e.start.y));
        // The arrow is 0.6 of the drawn element, within limits: 20 pixels give 12, 5 give 6 and
        // 100 give 18.
        const double l = std::clamp(0.6 * pixels, 6.0, 18.0);
        // With equal scales on both axes the unit normal serves as a pixel direction once its y is
        // negated.
        const double ex = mx + l * e.normal.x, ey = my - l * e.normal.y;
        // An arrow head of two short strokes back from the tip.
        const double hx = -e.normal.x, hy = e.normal.y;  // back along the normal, in pixels
        const double h = std::min(4.0, 0.4 * l);
        // One path holds the shaft and the head. For normal (1, 0) the head's strokes start h
        // behind the tip and h/2 to either side.
        o += "<path d=\"M" + px(mx) + " " + px(my) + "L" + px(ex) + " " + px(ey) + "M" + px(ex + h * (hx - 0.5 * hy)) +
             " " + px(ey + h * (hy + 0.5 * hx)) + "L" + px(ex) + " " + px(ey) + "L" + px(ex + h * (hx + 0.5 * hy)) +
             " " + px(ey + h * (hy - 0.5 * hx)) + "\" fill=\"none\"/>\n";
    }
    o += "</g>\n<g class=\"interior-points\" stroke=\"#000\" stroke-width=\"1.2\">\n";
    for (const geometry::Point p : outline.points) {
        const double cx = sx(p.x), cy = sy(p.y);
        o += "<path d=\"M" + px(cx - 4) + " " + px(cy - 4) + "L" + px(cx + 4) + " " + px(cy + 4) + "M" + px(cx - 4) +
             " " + px(cy + 4) + "L" + px(cx + 4) + " " + px(cy - 4) + "\"/>\n";
    }
    o += "</g>\n";

    // The legend: a stroke of each style with its label, then the notes.
    const double lx = width - legend + 10;
    double ly = top + margin;
    o += "<g class=\"legend\" font-size=\"11\">\n";
    for (const OutlineStyle& s : outline.styles) {
        // ly is the text's baseline, so the sample stroke is raised 4 pixels to sit level with the
        // middle of the letters.
        o += "<line x1=\"" + px(lx) + "\" y1=\"" + px(ly - 4) + "\" x2=\"" + px(lx + 34) + "\" y2=\"" + px(ly - 4) +
             "\" stroke=\"" + s.colour + "\" stroke-width=\"2.5\"" +
             (s.dash.empty() ? std::string() : " stroke-dasharray=\"" + s.dash + "\"") + "/>\n";
        o += "<text x=\"" + px(lx + 42) + "\" y=\"" + px(ly) + "\">" + xml_escape(s.label) + "</text>\n";
        ly += 18;
    }
    ly += 8;
    for (const std::string& n : outline.notes) {
        o += "<text x=\"" + px(lx) + "\" y=\"" + px(ly) + "\" fill=\"#444\">" + xml_escape(n) + "</text>\n";
        ly += 18;
    }
    o += "</g>\n</svg>\n";
    return o;
}

}  // namespace pictures
