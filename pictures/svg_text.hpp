// svg_text: numbers and strings in, text fit for SVG/XML attributes out;
// the small formatting helpers that the SVG and VTK writers share.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace pictures {

// Fixed decimals, for coordinates and labels; never prints "-0".
inline std::string fixed(double v, int decimals) {
    char buf[400];  // DBL_MAX has 309 digits before the point
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// Pixel coordinates: two decimals are finer than any screen.
inline std::string px(double v) { return fixed(v, 2); }

// Data values, with all the digits a double read from four decimals needs.
inline std::string exact(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Text as XML character data or an attribute value: & < > " escaped, the
// control characters XML 1.0 does not allow dropped (tab kept), and the
// bytes made UTF-8, the files' encoding: valid UTF-8 is kept, and any other
// byte is taken as Windows-1252, the usual encoding of such a title (a
// byte that has no character there becomes U+FFFD).
std::string xml_escape(const std::string& s);

// Text for the inside of an XML comment: as xml_escape, and no "--" (nor a
// '-' at the end), which would end or break the comment.
std::string xml_comment(const std::string& s);

// 1, 2 or 5 times a power of ten, the largest not above v (v > 0).
inline double nice_floor(double v) {
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    const double m = v / p;
    return (m >= 5.0 ? 5.0 : m >= 2.0 ? 2.0 : 1.0) * p;
}

// 1, 2 or 5 times a power of ten, the smallest not below v (v > 0).
inline double nice_ceil(double v) {
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    const double m = v / p;
    return (m <= 1.0 ? 1.0 : m <= 2.0 ? 2.0 : m <= 5.0 ? 5.0 : 10.0) * p;
}

// Decimals that show a tick step (0.25 -> 2, 5 -> 0).
inline int decimals_for(double step) {
    int d = 0;
    while (d < 8 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6) ++d;
    return d;
}

}  // namespace pictures
