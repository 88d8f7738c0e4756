// The checks the tools' fuzz targets make of what a tool writes: text that
// is UTF-8 with no control character XML forbids, comments that cannot end
// early, and no nan or inf printed as a number. A failed check aborts, which
// libFuzzer reports as a finding.
#pragma once

#include <cstdlib>
#include <string>

namespace bem_fuzz {

// Whether the bytes are UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF) with no control character but tab and line end.
inline bool is_xml_text(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 1;
        unsigned code = c;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
        } else if (c >= 0xc2 && c <= 0xdf) {
            n = 2;
            code = c & 0x1fu;
        } else if (c >= 0xe0 && c <= 0xef) {
            n = 3;
            code = c & 0x0fu;
        } else if (c >= 0xf0 && c <= 0xf4) {
            n = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xc0u) != 0x80u) return false;
            code = (code << 6) | (b & 0x3fu);
        }
        const unsigned least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[n] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || code == 0xfffe ||
            code == 0xffff) {
            return false;
        }
        i += n;
    }
    return true;
}

// Whether every comment "<!-- ... -->" holds no "--" and does not end in '-'.
inline bool comments_are_safe(const std::string& s) {
    for (std::size_t at = s.find("<!--"); at != std::string::npos; at = s.find("<!--", at + 4)) {
        const std::size_t end = s.find("-->", at + 4);
        if (end == std::string::npos) return false;
        const std::string inside = s.substr(at + 4, end - at - 4);
        if (inside.find("--") != std::string::npos || (!inside.empty() && inside.back() == '-')) return false;
    }
    return true;
}

// The first "nan" or "inf" in the text with `words` (the user's own text,
// which may hold any word) taken out; npos when there is none.
inline std::size_t non_finite_number(std::string text, const std::string& words) {
    if (!words.empty()) {
        for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at)) {
            text.erase(at, words.size());
        }
    }
    const std::size_t nan = text.find("nan");
    const std::size_t inf = text.find("inf");
    return nan < inf ? nan : inf;
}

// Whether every attribute that holds coordinates or sizes (x, y, cx, r,
// width, d, viewBox, ...) is free of nan and inf; attributes and text that
// carry the user's words (titles, labels, names) are not looked at.
inline bool geometry_is_finite(const std::string& svg) {
    static const char* const names[] = {" x=\"",      " y=\"",  " x1=\"",     " y1=\"",      " x2=\"",
                                        " y2=\"",     " cx=\"", " cy=\"",     " r=\"",       " width=\"",
                                        " height=\"", " d=\"",  " points=\"", " viewBox=\"", " transform=\""};
    for (const char* name : names) {
        const std::string key = name;
        for (std::size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + key.size())) {
            const std::size_t start = at + key.size();
            const std::size_t end = svg.find('"', start);
            if (end == std::string::npos) return false;
            const std::string value = svg.substr(start, end - start);
            if (value.find("nan") != std::string::npos || value.find("inf") != std::string::npos) return false;
        }
    }
    return true;
}

inline void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace bem_fuzz
