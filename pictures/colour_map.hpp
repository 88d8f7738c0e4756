// The colour map of the pictures: a value's share t of a range (0 smallest,
// 1 largest) in, an SVG colour "#rrggbb" out. Viridis-like, dark blue to
// yellow, through the stops below (also the stops of a colour bar).
#pragma once

#include <string>

namespace pictures {

inline constexpr const char* kColourStops[] = {"#440154", "#414487", "#2a788e", "#22a884", "#7ad151", "#fde725"};
inline constexpr int kColourStopCount = 6;

// t is clamped to [0, 1]; between stops the colour is mixed linearly.
std::string colour_at(double t);

}  // namespace pictures
