#include "common/segments_cross.hpp"

#include <algorithm>

namespace bem {
namespace {

// Twice the signed area of the triangle abc: > 0 when c lies left of ab.
double turn(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

int sign(double v) { return (v > 0.0) - (v < 0.0); }

// c, known to lie on the line ab, lies within the segment's box.
bool within(double ax, double ay, double bx, double by, double cx, double cy) {
    return std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy && cy <= std::max(ay, by);
}

}  // namespace

bool segments_cross(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                    double& at_x, double& at_y) {
    // Segments whose boxes are apart cannot meet: most pairs end here.
    if (std::max(p1x, p2x) < std::min(q1x, q2x) || std::max(q1x, q2x) < std::min(p1x, p2x) ||
        std::max(p1y, p2y) < std::min(q1y, q2y) || std::max(q1y, q2y) < std::min(p1y, p2y)) {
        return false;
    }
    const double d1 = turn(q1x, q1y, q2x, q2y, p1x, p1y);
    const double d2 = turn(q1x, q1y, q2x, q2y, p2x, p2y);
    const double d3 = turn(p1x, p1y, p2x, p2y, q1x, q1y);
    const double d4 = turn(p1x, p1y, p2x, p2y, q2x, q2y);
    if (sign(d1) * sign(d2) < 0 && sign(d3) * sign(d4) < 0) {
        const double t = d1 / (d1 - d2);
        at_x = p1x + t * (p2x - p1x);
        at_y = p1y + t * (p2y - p1y);
        return true;
    }
    // Touching: an end point on the other segment.
    if (d1 == 0.0 && within(q1x, q1y, q2x, q2y, p1x, p1y)) {
        at_x = p1x;
        at_y = p1y;
        return true;
    }
    if (d2 == 0.0 && within(q1x, q1y, q2x, q2y, p2x, p2y)) {
        at_x = p2x;
        at_y = p2y;
        return true;
    }
    if (d3 == 0.0 && within(p1x, p1y, p2x, p2y, q1x, q1y)) {
        at_x = q1x;
        at_y = q1y;
        return true;
    }
    if (d4 == 0.0 && within(p1x, p1y, p2x, p2y, q2x, q2y)) {
        at_x = q2x;
        at_y = q2y;
        return true;
    }
    return false;
}

}  // namespace bem
