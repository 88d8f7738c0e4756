#include "tests/bem_prepare/prepared.hpp"

#include <gtest/gtest.h>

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
    EXPECT_EQ(r.run.exit_status, 0) << r.run.err << "\n" << file;
    return bem_verify::result_rows(r.output);
}

}  // namespace bem_prepare_test
