// How a message names loop b: "boundary 2 (nodes 33 to 48)", or "the
// boundary" when there is only one.
#pragma once

#include <cstdio>

#include "diagnosis/boundary_loops.hpp"

namespace diagnosis {

struct LoopName {
    char text[64];
};

inline LoopName loop_name(const BoundaryLoops& loops, int b) {
    LoopName name{};
    if (loops.count == 1) {
        std::snprintf(name.text, sizeof name.text, "the boundary");
    } else {
        std::snprintf(name.text, sizeof name.text, "boundary %d (nodes %d to %d)", b, loops.first[b], loops.last[b]);
    }
    return name;
}

}  // namespace diagnosis
