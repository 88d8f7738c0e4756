// The bodies of a bounded region whose loops do not cross: each loop at an
// even depth that runs anticlockwise (an outer boundary, or an island in a
// hole) with the loops directly inside it (its holes). A loop the wrong
// way round, which the orientation warnings name, belongs to none (body 0). Each body is a problem of its own as far
// as a constant potential or a rigid motion goes: the conditions on one
// fix nothing on another.
#pragma once

#include <cstdio>

#include "diagnosis/boundary_loops.hpp"
#include "diagnosis/boundary_orientation.hpp"
#include "diagnosis/loop_name.hpp"

namespace diagnosis {

struct BoundaryBodies {
    int count;
    int body_of_loop[bem::kMaxBoundaries + 1];  // 1..count, 0 for none
    int outer_loop[bem::kMaxBoundaries + 1];    // of each body
};

inline BoundaryBodies boundary_bodies(const BoundaryLoops& loops, const BoundaryOrientation& o) {
    BoundaryBodies bodies{};
    for (int b = 1; b <= loops.count; ++b) {
        if (o.depth[b] % 2 != 0 || !(o.area[b] > 0.0)) continue;
        bodies.outer_loop[++bodies.count] = b;
        bodies.body_of_loop[b] = bodies.count;
    }
    for (int b = 1; b <= loops.count; ++b) {
        if (o.depth[b] % 2 != 0) bodies.body_of_loop[b] = bodies.body_of_loop[o.container[b]];
    }
    return bodies;
}

// How a message names body k of several: "the body within boundary 2 (nodes 5 to 8)".
struct BodyName {
    char text[96];
};

inline BodyName body_name(const BoundaryLoops& loops, const BoundaryBodies& bodies, int k) {
    BodyName name{};
    std::snprintf(name.text, sizeof name.text, "the body within %s", loop_name(loops, bodies.outer_loop[k]).text);
    return name;
}

}  // namespace diagnosis
