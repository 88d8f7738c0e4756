// The colour map of the pictures: a value's share t of a range (0 smallest,
// 1 largest) in, an SVG colour "#rrggbb" out. Viridis-like, dark blue to
// yellow, through the stops below (also the stops of a colour bar).
#pragma once

#include <string>

namespace pictures {

inline constexpr const char* kColourStops[] = {"#440154", "#414487", "#2a788e", "#22a884", "#7ad151", "#fde725"};
inline constexpr int kColourStopCount = 6;

// The colour of a value that has none (nan): a grey that is no colour of the map.
inline constexpr const char* kNoValueColour = "#9e9e9e";

// t is clamped to [0, 1] (an infinite t to its end); between stops the
// colour is mixed linearly. A nan t gets kNoValueColour.
std::string colour_at(double t);

}  // namespace pictures
