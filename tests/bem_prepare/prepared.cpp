/*
 * Turns a description into a problem and its input file, and can run such a file through a solver
 * program and read back its result rows. Callers look at the refusal first, because the file text
 * is made only from an accepted problem and stays empty otherwise. Elements can also be compared
 * apart from their numbering, as sorted lines of text.
 */
#include "tests/bem_prepare/prepared.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bem_prepare/prepare_problem.hpp"
#include "problem_files/input_file.hpp"
#include "tests/support/program_runner.hpp"
#include "verification/report_reader.hpp"

namespace bem_prepare_test {

Prepared prepare(const std::string& description, const std::string& folder) {
    Prepared p;
    p.refusal = bem_prepare::prepare_problem(description, "test.toml", folder, p.problem, p.notes);
    if (!p.refusal.refused) p.file = problem_files::input_file(p.problem);
    return p;
}

std::vector<std::string> element_set(const Prepared& p) {
    // Six decimals, and no "-0.000000" for a coordinate that is 0 to rounding.
    const auto fixed = [](double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.6f", std::fabs(v) < 5e-7 ? 0.0 : v);
        return std::string(buf);
    };
    std::vector<std::string> out;
    // k runs on across the boundaries, since one list holds the conditions of all of them: after
    // an outer boundary of 8 elements, a hole's first element takes conditions[8].
    std::size_t k = 0;
    for (const geometry::Boundary& b : p.problem.boundaries) {
        for (std::size_t i = 0; i < b.size(); ++i, ++k) {
            const geometry::Point a = b[i], e = b[(i + 1) % b.size()];
            out.push_back(fixed(a.x) + " " + fixed(a.y) + " " + fixed(e.x) + " " + fixed(e.y) + " " +
                          std::to_string(p.problem.conditions[k].code) + " " + fixed(p.problem.conditions[k].value));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string program_path(problem_files::Program p) {
    switch (p) {
        case problem_files::Program::pot_const: return POT_CONST_PATH;
        case problem_files::Program::pot_multi: return POT_MULTI_PATH;
        case problem_files::Program::pot_linear: return POT_LINEAR_PATH;
        case problem_files::Program::elastic2d: return ELASTIC2D_PATH;
    }
    return "";
}

std::vector<std::vector<double>> solve(problem_files::Program p, const std::string& file) {
    const bem_test::InputRun r = bem_test::run_on_input(program_path(p), file);
    // EXPECT, as gtest's ASSERT cannot stand in a function that returns a value; rows are returned
    // even after a failed run.
    EXPECT_EQ(r.run.exit_status, 0) << r.run.err << "\n" << file;
    return bem_verify::result_rows(r.output);
}

}  // namespace bem_prepare_test
