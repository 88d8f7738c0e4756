// Linear mixing between the colour stops.
#include "pictures/colour_map.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pictures {

std::string colour_at(double t) {
    // A nan share would become an index out of every range below.
    if (std::isnan(t)) return kNoValueColour;
    t = std::clamp(t, 0.0, 1.0) * (kColourStopCount - 1);
    const int i = std::min(static_cast<int>(t), kColourStopCount - 2);
    const double f = t - i;
    unsigned a = 0, b = 0;
    std::sscanf(kColourStops[i] + 1, "%x", &a);
    std::sscanf(kColourStops[i + 1] + 1, "%x", &b);
    char buf[8];
    const auto mix = [&](int shift) {
        const double ca = static_cast<double>((a >> shift) & 0xffu);
        const double cb = static_cast<double>((b >> shift) & 0xffu);
        return static_cast<unsigned>(std::lround(ca + f * (cb - ca)));
    };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", mix(16), mix(8), mix(0));
    return buf;
}

}  // namespace pictures
