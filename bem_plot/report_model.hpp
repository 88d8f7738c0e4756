// What bem_plot knows about one run: the problem as the echo gives it and the
// results as the report gives them. Filled by read_report, read by every
// later stage. Numbers are the printed ones (four decimals), so geometry read
// back is rounded; that is enough for a picture.
#pragma once

#include <string>
#include <vector>

#include "geometry/point.hpp"
#include "problem_files/problem_description.hpp"
#include "problem_files/program.hpp"

namespace bem_plot {

using geometry::Point;
using problem_files::Condition;
using problem_files::constant_elements;
using problem_files::elastic;
using problem_files::Program;
using problem_files::program_name;

// One row of the boundary table of the report.
struct NodeResult {
    Point at;
    double u = 0.0;             // potential programs: potential at the node
    double q = 0.0;             // constant elements: flux; pot_linear: prenodal flux
    double q_post = 0.0;        // pot_linear: postnodal flux
    double ux = 0.0, uy = 0.0;  // elastic2d: displacement
    double tx = 0.0, ty = 0.0;  // elastic2d: traction
};

// One interior point of the report.
struct InteriorResult {
    Point at;
    double u = 0.0, qx = 0.0, qy = 0.0;    // potential programs
    double ux = 0.0, uy = 0.0;             // elastic2d: displacement
    double sx = 0.0, txy = 0.0, sy = 0.0;  // elastic2d: stresses
};

// Element j (0-based) runs from points[first] to points[second].
struct Element {
    int first = 0;
    int second = 0;
    int boundary = 0;  // 0-based boundary the element belongs to
};

struct Report {
    Program program = Program::pot_const;
    std::string title;
    std::vector<Point> points;       // extreme points, as echoed
    std::vector<int> boundary_last;  // 1-based last point of each boundary
    std::vector<Element> elements;   // closed per boundary
    // The condition records as echoed (code > 0 prescribes the flux or
    // traction): pot_const/pot_multi one per node; pot_linear two per
    // element (first end, second end); elastic2d two per node (x, then y).
    std::vector<Condition> conditions;
    std::vector<NodeResult> nodes;  // boundary table of the report
    std::vector<InteriorResult> interior;
    double shear_modulus = 0.0;  // elastic2d
    double poisson_ratio = 0.0;  // elastic2d
    // A plate in plane stress solved as its plane-strain equivalent: the
    // same in-plane stresses, sigma_z = 0 in the von Mises stress.
    bool plane_stress = false;
};

}  // namespace bem_plot
