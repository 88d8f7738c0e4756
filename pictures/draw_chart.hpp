// draw_chart: series of boundary values against the node number in, the SVG
// text of one chart out (axes, ticks, grid, legend, one line per series).
#pragma once

#include <string>
#include <vector>

namespace pictures {

struct Series {
    std::string name;  // as shown in the legend and in data-name
    std::string colour;
    std::vector<double> values;    // one per node, node 1 first
    std::vector<bool> prescribed;  // filled marker where true
};

struct Chart {
    std::string title;
    std::string quantity;  // data-quantity of the chart's group
    std::vector<Series> series;
    std::vector<int> boundary_last;  // 1-based last node of each boundary; lines break there
};

// The chart drawn in the box with top left (x, y), width w and height h.
std::string draw_chart(const Chart& chart, double x, double y, double w, double h);

}  // namespace pictures
