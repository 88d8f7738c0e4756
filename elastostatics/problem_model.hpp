// The model of one elastic2d run: capacities, the array types the driver
// owns, and the program-wide values that read_problem sets once and every
// later stage only reads.
//
// Numbering: node j is the midpoint of element j; unknown 2j - 1 is the x
// direction of node j and 2j its y direction. Boundary 1 holds nodes
// 1..last_node[1], boundary b nodes last_node[b-1]+1..last_node[b].
#pragma once

#include <string>

#include "common/next_point.hpp"
#include "common/real_types.hpp"

namespace elastostatics {

inline constexpr int kMaxElements = 50;
inline constexpr int kMaxUnknowns = 2 * kMaxElements;
inline constexpr int kMaxInterior = 20;
inline constexpr int kMaxBoundaries = bem::kMaxBoundaries;

using PointVector = bem::RealVector<kMaxElements + 1>;  // 1..N+1, N+1 the copy of point 1
using NodeVector = bem::RealVector<kMaxElements>;       // 1..N
using UnknownVector = bem::RealVector<kMaxUnknowns>;    // 1..2N
using UnknownCodes = bem::CodeVector<kMaxUnknowns>;     // 1..2N
using SystemMatrix = bem::RealMatrix<kMaxUnknowns, kMaxUnknowns>;
using InteriorVector = bem::RealVector<kMaxInterior>;             // 1..L
using InteriorDisplacements = bem::RealVector<2 * kMaxInterior>;  // 1..2L
using InteriorStresses = bem::RealVector<3 * kMaxInterior>;       // 1..3L

// The isotropic material, plane strain.
struct Material {
    float shear_modulus;  // G, also written mu; > 0
    float poisson_ratio;  // nu, -1 < nu <= 0.5
};

struct ProblemModel {
    std::string input_name;   // as typed
    std::string output_name;  // write_results opens it again
    short num_elements;       // N, 1..50
    short num_interior;       // L, 0..20
    short num_boundaries;     // 0 and 1 both mean one boundary
    bem::LastNodeTable last_node;
    Material material;
};

inline constexpr const char* kProgram = "elastic2d";

// Point number of the end of element k. With one boundary the end of
// element N is slot N + 1, the copy of point 1 that assemble_system makes.
inline int element_end(const ProblemModel& model, int k) {
    return bem::next_point(k, model.num_boundaries, model.last_node);
}

}  // namespace elastostatics
