// An element as the potential integrals use it, made once per element by
// the stages that see every element from many points: its frame and Gauss
// points and its unit normal (nx, ny) = (ay, -ax) / sl, rounded to single,
// to the right of the element's direction.
#pragma once

#include "common/element_gauss.hpp"

namespace bem {

struct IntegrationElement {
    ElementGauss gauss;
    float nx, ny;
};

inline IntegrationElement integration_element(float x1, float y1, float x2, float y2) {
    IntegrationElement e{};
    e.gauss = element_gauss(x1, y1, x2, y2);
    const double sl = e.gauss.frame.sl;
    e.nx = to_single(static_cast<double>(e.gauss.frame.ay) / sl);
    e.ny = to_single(-static_cast<double>(e.gauss.frame.ax) / sl);
    return e;
}

}  // namespace bem
