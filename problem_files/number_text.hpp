// A real as the input files write it: nine significant digits, so that every
// value reaches the program as the float nearest to the exact one.
#pragma once

#include <cstdio>
#include <string>

namespace problem_files {

inline std::string number_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace problem_files
