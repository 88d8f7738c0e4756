// prepare_problem: the text of a description in, the problem of its
// program's input file out (or the refusal of the first thing wrong), with
// the notes of what was adjusted or dropped on the way. The stages:
// read_description; expand_pieces, check_counts, discretise_boundaries (or
// read_gmsh_boundaries); check_capacity; check_crossings,
// orient_boundaries, assign_conditions, place_interior_points,
// check_interior_capacity; check_program_input. The layout (the elements
// with their pieces) is given back for a picture of it.
#pragma once

#include <string>
#include <vector>

#include "bem_prepare/description.hpp"
#include "bem_prepare/layout.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

struct PrepareOptions {
    // The capacities of the description's program (boundaries, elements,
    // interior points, single-precision range) and its own checks of the
    // written file. A solver without these limits sets it false; the
    // limits of bem_prepare itself (kMostElements, kMostInteriorAsked)
    // stay.
    bool program_limits = true;
};

cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes,
                             const PrepareOptions& options = {});

// The same, giving back the description read and the layout made.
cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes,
                             const PrepareOptions& options, Description& description, Layout& layout);

}  // namespace bem_prepare
