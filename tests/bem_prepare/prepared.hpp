// What the bem_prepare tests share: a description prepared in-process, and
// the prepared file solved by the real program.
#pragma once

#include <string>
#include <vector>

#include "bem_prepare/description.hpp"
#include "cli/refusal.hpp"
#include "problem_files/problem_description.hpp"

namespace bem_prepare_test {

struct Prepared {
    cli::Refusal refusal;
    problem_files::ProblemDescription problem;
    std::vector<bem_prepare::Note> notes;
    std::string file;  // the input file's text, when accepted
};

// `folder` is where a geometry file named in the description is looked for.
Prepared prepare(const std::string& description, const std::string& folder = ".");

// Each element as "x0 y0 x1 y1 code value" (six decimals), sorted: the
// file's elements whatever their numbering.
std::vector<std::string> element_set(const Prepared& p);

// The program's path in the build.
std::string program_path(problem_files::Program p);

// Runs the program on the file; its result rows (numbers of each line that
// begins with "("), or a failed expectation when it does not end with 0.
std::vector<std::vector<double>> solve(problem_files::Program p, const std::string& file);

}  // namespace bem_prepare_test
