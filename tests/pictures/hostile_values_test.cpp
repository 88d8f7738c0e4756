// The pictures' helpers on values and texts no well-behaved report holds:
// nan and the ends of the double range in the colour map and the chart,
// titles in another encoding or with comment markers in the XML text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "pictures/colour_map.hpp"
#include "pictures/draw_chart.hpp"
#include "pictures/svg_text.hpp"

namespace pictures {
namespace {

TEST(ColourMap, NanAndInfiniteShares) {
    EXPECT_EQ(colour_at(std::nan("")), kNoValueColour);
    EXPECT_EQ(colour_at(HUGE_VAL), "#fde725");
    EXPECT_EQ(colour_at(-HUGE_VAL), "#440154");
}

int count_of(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

TEST(DrawChart, FiniteAxesForEveryFiniteRange) {
    const std::vector<std::vector<double>> ranges = {
        {DBL_MAX, DBL_MAX},
        {0.99 * DBL_MAX, DBL_MAX},
        {-DBL_MAX, DBL_MAX},
        {-DBL_MAX, -DBL_MAX},
        {1.7e308, -1.7e308, 1.0},
        {DBL_MIN, DBL_MIN},
        {5e-324, 0.0},
        {0.0, 0.0},
        {1e300, 1e300 * (1 + 1e-15)},
        {-1.0, 1.0},
    };
    for (const std::vector<double>& values : ranges) {
        SCOPED_TRACE(values[0]);
        Chart chart;
        chart.title = "values";
        chart.series.push_back(Series{"u", "#000", values, std::vector<bool>(values.size(), false)});
        const std::string svg = draw_chart(chart, 0, 0, 600, 300);
        EXPECT_EQ(svg.find("nan"), std::string::npos);
        EXPECT_EQ(svg.find("inf"), std::string::npos);
        const int ticks = count_of(svg, "data-axis=\"y\"");
        EXPECT_GE(ticks, 2);
        EXPECT_LE(ticks, 20);
    }
    // An ordinary range keeps its nice ticks: -1 to 1 in steps of 0.5.
    Chart chart;
    chart.series.push_back(Series{"u", "#000", {-1.0, 1.0}, {false, false}});
    const std::string svg = draw_chart(chart, 0, 0, 600, 300);
    EXPECT_EQ(count_of(svg, "data-axis=\"y\""), 5);
    EXPECT_NE(svg.find("data-axis=\"y\" data-value=\"-0.5\""), std::string::npos);
}

TEST(XmlText, EveryByteBecomesUtf8) {
    // Valid UTF-8 is kept; other bytes are read as Windows-1252 (0xe9 is é,
    // U+00E9; 0x80 the euro sign, U+20AC; 0x81 has no character there).
    EXPECT_EQ(xml_escape("caf\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_EQ(xml_escape("caf\xe9"), "caf\xc3\xa9");
    EXPECT_EQ(xml_escape("\x80 5"), "\xe2\x82\xac 5");
    EXPECT_EQ(xml_escape("a\x81z"), "a\xef\xbf\xbdz");
    EXPECT_EQ(xml_escape("\xc3"), "\xc3\x83");                              // a sequence cut short: Ã
    EXPECT_EQ(xml_escape("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xe2\x82\xac");  // a surrogate is no character
    EXPECT_EQ(xml_escape("\xef\xbf\xbf"), "\xc3\xaf\xc2\xbf\xc2\xbf");      // nor is U+FFFF
    EXPECT_EQ(xml_escape(std::string("a\0b\x1f<", 5)), "ab&lt;");
    EXPECT_EQ(xml_comment("a--b---"), "a- -b- - - ");
    EXPECT_EQ(xml_comment("-->"), "- -&gt;");
}

}  // namespace
}  // namespace pictures
