// Capacities and array types of pot_linear, and the program-wide values
// that read_problem sets once and the later stages read.
//
// A node is an element end: element e runs from node e to node e + 1, and
// element N closes the polygon from node N back to node 1. Every element
// end has its own code and value, index 2e - 1 for the first end of
// element e and 2e for its second end, so a node carries a prenodal and a
// postnodal flux.
#pragma once

#include <string>

#include "common/real_types.hpp"

namespace potential_linear {

inline constexpr int kMaxElements = 80;
inline constexpr int kMinElements = 3;  // a closed polygon
inline constexpr int kMaxEnds = 2 * kMaxElements;
inline constexpr int kMaxInterior = 20;

// The potential programs leave 1/(2 pi) out of the kernels; this is the
// 2 pi that the free term and the interior values take back.
inline constexpr double kTwoPi = 6.2831852;

using PointVector = bem::RealVector<kMaxElements + 1>;  // slot N + 1: copy of node 1
using NodeVector = bem::RealVector<kMaxElements>;
using EndVector = bem::RealVector<kMaxEnds>;
using EndCodes = bem::CodeVector<kMaxEnds>;
using InteriorVector = bem::RealVector<kMaxInterior>;
using MatrixH = bem::RealMatrix<kMaxElements, kMaxElements>;
using MatrixG = bem::RealMatrix<kMaxElements, kMaxEnds>;

struct RunState {
    short num_elements = 0;  // N
    short num_interior = 0;  // L
    std::string input_name;
    std::string output_name;
};

inline constexpr const char* kProgram = "pot_linear";

}  // namespace potential_linear
