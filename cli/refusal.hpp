// A refused input as a value: the line it is about and the text of the
// message, filled by a reader or a check and printed once by the caller.
// It holds its text in place, so making one allocates nothing.
#pragma once

namespace cli {

inline constexpr int kRefusalTextSize = 320;

struct Refusal {
    bool refused = false;
    int line = 0;  // 0: about the file as a whole, no line shown
    char text[kRefusalTextSize] = {};
};

// The value that says "accepted".
inline Refusal accepted() { return Refusal{}; }

// A refusal about `line` (0 for none), its text formatted as by printf.
Refusal refuse(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace cli
