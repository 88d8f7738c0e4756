// A problem as the four programs' input files hold it, in double precision:
// what the writers take and what the tools fill in.
#pragma once

#include <string>
#include <vector>

#include "geometry/boundary.hpp"
#include "problem_files/program.hpp"

namespace problem_files {

// One boundary condition record. code 0 prescribes the potential
// (displacement), code 1 the flux (traction).
struct Condition {
    int code = 0;
    double value = 0.0;
};

struct ProblemDescription {
    Program program = Program::pot_const;
    std::string title;
    // Closed boundaries, each with the region on its left; element j of a
    // boundary runs from its point j to point j + 1.
    std::vector<geometry::Boundary> boundaries;
    // In the programs' order of elements: pot_const and pot_multi one per
    // element (at its node); pot_linear two per element (first end, second
    // end); elastic2d two per element (x, then y).
    std::vector<Condition> conditions;
    std::vector<geometry::Point> interior;
    double shear_modulus = 1.0;  // elastic2d
    double poisson = 0.3;        // elastic2d
};

}  // namespace problem_files
