// A verification problem as the generator knows it: the boundaries, which
// quantity is prescribed where, the interior points and the exact solution.
// The input-file writers and the error measures take these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "verification/exact_fields.hpp"
#include "verification/geometry.hpp"

namespace bem_verify {

struct PotentialProblem {
    std::string title;
    std::vector<Boundary> boundaries;
    // Whether the flux is prescribed on an element: at its node (end -1,
    // constant elements) or at its first (0) or second (1) end (linear).
    std::function<bool(const Element&, int end)> flux_prescribed;
    std::vector<Point> interior;
    PotentialField exact;
    // The programs solve amplitude * exact, so that the four printed
    // decimals do not hide errors; the measures divide by it again.
    double amplitude = 1000.0;
};

struct ElasticProblem {
    std::string title;
    std::vector<Boundary> boundaries;
    double shear_modulus = 1.0;
    double poisson = 0.3;
    // Whether the traction is prescribed in a direction (0 x, 1 y) at the
    // node of an element; otherwise the displacement is.
    std::function<bool(const Element&, int direction)> traction_prescribed;
    std::vector<Point> interior;
    ElasticField exact;
    // The prescribed tractions, when they are not those of `exact`.
    std::function<Point(const Element&)> traction_data;
    // Errors are divided by this (the load, so that stresses come out
    // relative to it and displacements relative to load * length / modulus).
    double scale = 1000.0;
};

}  // namespace bem_verify
