// A problem of one of the four programs, in double precision and without
// their capacities: what bem_solve's stages read, assemble and report.
//
// Points are 0-based: element j runs from point j to point next_point(j),
// the last element of each boundary closing on that boundary's first point.
// Conditions, per family (as in the programs' input files):
//   constant potential: code[j], value[j] at node j (the mid-point of element j);
//   linear potential:   code[2e], value[2e] at the first end of element e,
//                       code[2e+1], value[2e+1] at its second end;
//   elastic:            code[2j], value[2j] in x at node j, code[2j+1] in y.
// A code above 0 prescribes the flux (traction), any other the potential
// (displacement).
#pragma once

#include <string>
#include <vector>

#include "problem_files/program.hpp"

namespace bem_solve {

using problem_files::Program;

enum class Family { constant_potential, linear_potential, elastic };

inline Family family_of(Program p) {
    if (p == Program::pot_linear) return Family::linear_potential;
    if (p == Program::elastic2d) return Family::elastic;
    return Family::constant_potential;
}

struct Problem {
    Program program = Program::pot_const;
    std::string title;
    int num_boundaries_read = 0;       // the count in the file: 0 and 1 both mean one boundary
    std::vector<long> last_node_read;  // the last-node integers as read (elastic2d: at least five)
    std::vector<int> first, last;      // 0-based first and last point of each boundary, at least one
    std::vector<double> x, y;
    std::vector<int> code;
    std::vector<double> value;
    std::vector<double> int_x, int_y;
    double shear_modulus = 0.0;
    double poisson_ratio = 0.0;
    // elastic2d: a plate in plane stress held as its plane-strain equivalent
    // (--plane-stress, or a title marked [plane stress]); the solution file
    // says so, for bem_field's sigma_z = 0.
    bool plane_stress = false;
};

inline int num_elements(const Problem& p) { return static_cast<int>(p.x.size()); }

// The unknowns of the system: one a node, two a node in elastic2d.
inline int num_unknowns(const Problem& p) {
    return family_of(p.program) == Family::elastic ? 2 * num_elements(p) : num_elements(p);
}

// The 0-based end point of element j.
int next_point(const Problem& p, int j);

// The boundary (0-based) that element j belongs to.
int boundary_of(const Problem& p, int j);

}  // namespace bem_solve
