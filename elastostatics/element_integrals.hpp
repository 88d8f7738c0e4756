// Kelvin-solution integrals of one straight constant element for a point P
// off the element, by the four-point Gauss rule.
//
// In:  the material; P (xp, yp); the element from (x1, y1) to (x2, y2).
// Out: the element's 2 x 2 blocks, overwritten: h11, h12, h21, h22 of the
//      traction kernel and g11, g12, g22 of the displacement kernel (which
//      carries 1/G). G21 equals G12; the caller copies it. The first index
//      is the direction of the unit load at P.
// P must not coincide with a Gauss point of the element (check_geometry).
#pragma once

#include "elastostatics/problem_model.hpp"

namespace elastostatics {

struct KelvinElement;

// The same integrals of an element made by kelvin_element.
void element_integrals(const Material& material, float xp, float yp, const KelvinElement& element, float& h11,
                       float& h12, float& h21, float& h22, float& g11, float& g12, float& g22);

void element_integrals(const Material& material, float xp, float yp, float x1, float y1, float x2, float y2, float& h11,
                       float& h12, float& h21, float& h22, float& g11, float& g12, float& g22);

}  // namespace elastostatics
