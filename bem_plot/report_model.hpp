// What bem_plot knows about one run: the problem as the echo gives it and the
// results as the report gives them. Filled by read_report, read by every
// later stage. Numbers are the printed ones (four decimals), so geometry read
// back is rounded; that is enough for a picture.
#pragma once

#include <string>
#include <vector>

namespace bem_plot {

enum class Program { pot_const, pot_multi, pot_linear, elastic2d };

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// One boundary condition record of the echo. Meaning of the index:
// pot_const/pot_multi one per node; pot_linear two per element (first end,
// second end); elastic2d two per node (x, then y). code > 0 prescribes the
// flux (traction), any other code the potential (displacement).
struct Condition {
    int code = 0;
    double value = 0.0;
};

// One row of the boundary table of the report.
struct NodeResult {
    Point at;
    double u = 0.0;       // potential programs: potential at the node
    double q = 0.0;       // constant elements: flux; pot_linear: prenodal flux
    double q_post = 0.0;  // pot_linear: postnodal flux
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
    std::vector<Point> points;           // extreme points, as echoed
    std::vector<int> boundary_last;      // 1-based last point of each boundary
    std::vector<Element> elements;       // closed per boundary
    std::vector<Condition> conditions;   // as echoed, see Condition
    std::vector<NodeResult> nodes;       // boundary table of the report
    std::vector<InteriorResult> interior;
    double shear_modulus = 0.0;  // elastic2d
    double poisson_ratio = 0.0;  // elastic2d
};

// True for the programs whose nodes are the element mid-points.
inline bool constant_elements(Program p) { return p != Program::pot_linear; }
inline bool elastic(Program p) { return p == Program::elastic2d; }

inline const char* program_name(Program p) {
    switch (p) {
        case Program::pot_const: return "pot_const";
        case Program::pot_multi: return "pot_multi";
        case Program::pot_linear: return "pot_linear";
        case Program::elastic2d: return "elastic2d";
    }
    return "";
}

}  // namespace bem_plot
