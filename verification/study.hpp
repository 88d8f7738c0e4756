// A convergence study: one problem family at several element counts, run
// through the real program's stages. In: the family. Out: the
// largest errors per element count, and the observed orders between them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "problem_files/program.hpp"
#include "verification/problems.hpp"
#include "verification/program_run.hpp"
#include "verification/report_reader.hpp"

namespace bem_verify {

using problem_files::Program;
using problem_files::program_name;

struct Study {
    std::string id;  // short handle, e.g. "const/square/saddle/dirichlet"
    Program program = Program::pot_const;
    std::string description;  // one line for the table heading
    std::vector<int> levels;  // refinement parameter of each run
    // When set, the levels are not a refinement but this quantity, and the
    // tables show it beside N.
    std::string level_label;
    // Exactly one of the two is set, according to the program.
    std::function<PotentialProblem(int level)> potential;
    std::function<ElasticProblem(int level)> elastic;
};

struct LevelResult {
    int elements = 0;
    int status = -1;  // the program's exit status
    Errors errors;
};

struct StudyResult {
    std::vector<LevelResult> levels;
};

// The input text of one level.
std::string input_text(const Study& study, int level);

// What solves one level: the program's own stages (run_program), or
// another engine that reads the same input and writes the same report.
using Runner = std::function<RunOutcome(Program, const std::string& dir, const std::string& input_text)>;

// Runs every level in `scratch_dir` (which must exist). A run that does
// not end with status 0 keeps its status and unmeasured errors.
StudyResult run_study(const Study& study, const std::string& scratch_dir, const Runner& runner = run_program);

// The order p of e ~ N^-p between two runs; kNotMeasured when either error
// is not measured or not positive.
double observed_order(double error_coarse, int n_coarse, double error_fine, int n_fine);

}  // namespace bem_verify
