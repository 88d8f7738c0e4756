// The data of the constant-element potential programs: capacities, the
// driver's array types, the counts read from the input, and the texts and
// constants in which pot_const and pot_multi differ.
#pragma once

#include <string>

#include "cli/dialogue.hpp"
#include "cli/solver_command.hpp"
#include "common/next_point.hpp"
#include "common/real_types.hpp"
#include "common/solve_system.hpp"

namespace potential_constant {

inline constexpr int kMaxElements = 100;
inline constexpr int kMaxInteriorPoints = 20;
inline constexpr int kMaxBoundaries = bem::kMaxBoundaries;

using PointVector = bem::RealVector<kMaxElements + 1>;  // extreme points; slot N + 1 closes
using NodeVector = bem::RealVector<kMaxElements>;       // one value per node
using CodeArray = bem::CodeVector<kMaxElements>;
using InteriorVector = bem::RealVector<kMaxInteriorPoints>;
using Matrix = bem::RealMatrix<kMaxElements, kMaxElements>;

// Set once by read_problem, read by every later stage.
struct ProblemCounts {
    short num_elements;    // N
    short num_interior;    // L
    short num_boundaries;  // 0 and 1 both mean one boundary; always 0 in pot_const
    bem::LastNodeTable last_node;
    std::string input_name;
    std::string output_name;
};

// Everything in which the two programs differ, chosen once by each driver.
struct ProgramVariant {
    cli::DialogueTexts dialogue;
    cli::SolverHelp help;   // what --help says of the program
    bool reads_boundaries;  // the boundary count and the last-node table are in the input

    // Echo of the input.
    const char* title_format;
    const char* element_count_format;
    const char* interior_count_format;
    const char* point_heading;
    const char* condition_heading;
    const char* condition_row_format;
    const char* interior_heading;
    const char* interior_row_format;

    // Results report.
    const char* report_title;
    const char* node_heading;
    const char* interior_result_heading;

    float h_diagonal;  // pi, as the free term of a smooth boundary times 2 pi
    double two_pi;     // divisor of the interior sums
    bem::SingularText singular_text;
};

extern const ProgramVariant kPotConst;
extern const ProgramVariant kPotMulti;

}  // namespace potential_constant
