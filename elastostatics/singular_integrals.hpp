// The G block of an element for its own node (the midpoint), in closed
// form: the logarithm integrates to 2h(1 - ln h) and the direction cosines
// are constant along the element. The H block of that case is the free
// term that assemble_system sets.
//
// In:  the material; the element from (x1, y1) to (x2, y2), of non-zero length.
// Out: g11, g12, g22, overwritten (G21 = G12, copied by the caller).
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

void singular_integrals(const Material& material, float x1, float y1, float x2, float y2, float& g11, float& g12,
                        float& g22);

}  // namespace elastostatics
