// prepare_problem: the text of a description in, the problem of its
// program's input file out (or the refusal of the first thing wrong), with
// the notes of what was adjusted or dropped on the way. The stages:
// read_description, discretise_boundaries (or read_gmsh_boundaries),
// check_crossings, orient_boundaries, assign_conditions,
// place_interior_points, check_capacity.
#pragma once

#include <string>
#include <vector>

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare {

cli::Refusal prepare_problem(const std::string& text, const std::string& source_name, const std::string& folder,
                             problem_files::ProblemDescription& problem, std::vector<Note>& notes);

}  // namespace bem_prepare
