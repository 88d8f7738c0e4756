// read_description: a bem_prepare description in, the Problem out, prepared
// by bem_prepare's own stages with every capacity lifted (any number of
// elements, boundaries and interior points). What no input file of the
// program could hold is still refused: several boundaries for pot_const or
// pot_linear, fewer than 3 elements for pot_linear.
//
// In:  the description's text, its name (for messages) and folder.
// Out: problem; notes of what bem_prepare adjusted; a refusal or accepted().
#pragma once

#include <string>
#include <vector>

#include "bem_solve/problem.hpp"
#include "cli/refusal.hpp"

namespace bem_solve {

struct DescriptionNote {
    int line;
    std::string text;
};

cli::Refusal read_description(const std::string& text, const std::string& name, const std::string& folder,
                              Problem& problem, std::vector<DescriptionNote>& notes);

}  // namespace bem_solve
