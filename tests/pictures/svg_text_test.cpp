// The number formats and the colour map of the pictures, by hand.
#include "pictures/svg_text.hpp"

#include <gtest/gtest.h>

#include "pictures/colour_map.hpp"

namespace pictures {
namespace {

TEST(SvgText, NumbersAndEscapes) {
    EXPECT_EQ(fixed(-0.0004, 3), "0.000");  // never "-0"
    EXPECT_EQ(fixed(-0.0006, 3), "-0.001");
    EXPECT_EQ(px(12.345678), "12.35");
    EXPECT_EQ(exact(0.1 + 0.2), "0.3");
    EXPECT_EQ(xml_escape("a<b & \"c\"\x01>"), "a&lt;b &amp; &quot;c&quot;&gt;");
    EXPECT_DOUBLE_EQ(nice_floor(0.37), 0.2);
    EXPECT_DOUBLE_EQ(nice_ceil(0.37), 0.5);
    EXPECT_DOUBLE_EQ(nice_ceil(730.0), 1000.0);
    EXPECT_EQ(decimals_for(0.25), 2);
    EXPECT_EQ(decimals_for(5.0), 0);
}

TEST(ColourMap, StopsAndMixing) {
    EXPECT_EQ(colour_at(0.0), "#440154");
    EXPECT_EQ(colour_at(1.0), "#fde725");
    EXPECT_EQ(colour_at(-3.0), "#440154");
    EXPECT_EQ(colour_at(0.6), "#22a884");  // the fourth of six stops
    // Half-way between the first two stops: (0x44+0x41)/2 = 66.5, (0x01+0x44)/2 = 34.5,
    // (0x54+0x87)/2 = 109.5, each rounded away from zero.
    EXPECT_EQ(colour_at(0.1), "#43236e");
}

}  // namespace
}  // namespace pictures
