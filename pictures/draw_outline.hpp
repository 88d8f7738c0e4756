// draw_outline: boundaries as elements with a style each, and points, in;
// the SVG text of a whole picture out: the elements drawn to scale (y up),
// their ends marked, an outward normal at each mid-point, the points as
// crosses, and a legend of the styles. For a picture of a problem before it
// is solved.
#pragma once

#include <string>
#include <vector>

#include "geometry/point.hpp"

namespace pictures {

struct OutlineStyle {
    std::string colour;  // "#rrggbb"
    std::string dash;    // an SVG stroke-dasharray, "" for a solid line
    std::string label;   // shown in the legend
};

struct OutlineElement {
    geometry::Point start, end;
    geometry::Point normal;  // unit, drawn from the mid-point
    int style = 0;           // index into the styles
};

struct Outline {
    std::string title, subtitle;
    std::vector<OutlineStyle> styles;
    std::vector<OutlineElement> elements;
    std::vector<geometry::Point> points;
    std::vector<std::string> notes;  // lines under the legend
};

// The picture, `width` pixels wide (the drawing keeps its proportions).
std::string draw_outline(const Outline& outline, double width);

}  // namespace pictures
