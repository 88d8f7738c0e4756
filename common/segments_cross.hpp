// Whether the segments P1P2 and Q1Q2 have a point in common (crossing,
// touching or overlapping), and one such point.
#pragma once

namespace bem {

bool segments_cross(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                    double& at_x, double& at_y);

}  // namespace bem
