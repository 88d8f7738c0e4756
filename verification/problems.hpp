// A verification problem as the generator knows it: the problem description
// (boundaries, interior points, material) with, on top of it, which quantity
// is prescribed where and the exact solution that the conditions are taken
// from. The error measures take these; the description's conditions are
// filled from the exact solution before the input file is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "geometry/boundary.hpp"
#include "geometry/element.hpp"
#include "geometry/elements_of.hpp"
#include "problem_files/problem_description.hpp"
#include "verification/exact_fields.hpp"

namespace bem_verify {

using geometry::Boundary;
using geometry::Element;
using geometry::elements_of;

struct PotentialProblem : problem_files::ProblemDescription {
    // Whether the flux is prescribed on an element: at its node (end -1,
    // constant elements) or at its first (0) or second (1) end (linear).
    std::function<bool(const Element&, int end)> flux_prescribed;
    PotentialField exact;
    // The programs solve amplitude * exact, so that the four printed
    // decimals do not hide errors; the measures divide by it again.
    double amplitude = 1000.0;
};

struct ElasticProblem : problem_files::ProblemDescription {
    // Whether the traction is prescribed in a direction (0 x, 1 y) at the
    // node of an element; otherwise the displacement is.
    std::function<bool(const Element&, int direction)> traction_prescribed;
    ElasticField exact;
    // The prescribed tractions, when they are not those of `exact`.
    std::function<Point(const Element&)> traction_data;
    // Errors are divided by this (the load, so that stresses come out
    // relative to it and displacements relative to load * length / modulus).
    double scale = 1000.0;
};

}  // namespace bem_verify
